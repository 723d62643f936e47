# What differs between deployments. The defaults suit the stand-in server; set others with -D<NAME>=<value>.
set(QUENFIELD_CLAVE_APP "quenfield-dev-key-00001" CACHE STRING
    "The application key that the web service expects: 23 letters, digits and hyphens")
set(QUENFIELD_SERVIDOR "https://localhost:8443" CACHE STRING
    "The web service's base address, used when the package's servidor.txt names none")
set(QUENFIELD_SCRAMBLE_OFFSET 16 CACHE STRING "How many bytes of filler a scrambled code module begins with")
set(QUENFIELD_SCRAMBLE_BLOCK 64 CACHE STRING "How many bytes the scrambler moves to the end of a code module")
set(QUENFIELD_ASSIST_HOST "" CACHE STRING
    "The portal's assist host, with {} in place of its number; while it is empty no notice is sent")

string(LENGTH "${QUENFIELD_CLAVE_APP}" key_length)
if(NOT key_length EQUAL 23 OR NOT QUENFIELD_CLAVE_APP MATCHES "^[A-Za-z0-9-]+$")
    message(FATAL_ERROR "QUENFIELD_CLAVE_APP must be 23 letters, digits and hyphens")
endif()

# The password and the session travel to this address.
if(NOT QUENFIELD_SERVIDOR MATCHES "^https://[^/]")
    message(FATAL_ERROR "QUENFIELD_SERVIDOR must be an https:// address")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
