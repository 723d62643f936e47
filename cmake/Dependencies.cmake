find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Widgets)
find_package(pugixml REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(LibLZMA REQUIRED)

# Debian's CMake file for libzip is broken, so it is found through pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
