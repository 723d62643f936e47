# What every target compiles against, and the one precompiled header that they share.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(common INTERFACE Qt6::Core Qt6::Gui pugixml::pugixml)

set(QUENFIELD_PRECOMPILED_HEADERS
    <algorithm> <cmath> <deque> <functional> <map> <memory> <optional> <set> <span> <typeindex> <unordered_map>
    <variant> <vector> <QByteArray> <QColor> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QMap> <QPainterPath> <QRectF> <QRegularExpression> <QSet> <QString> <QStringList>
    <QTransform> <QUrl> <pugixml.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${QUENFIELD_PRECOMPILED_HEADERS})

function(quenfield_glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quenfield_library(<name> [FOLDERS <folder>...] [PUBLIC <library>...] [PRIVATE <library>...])
#
# A library of every source file below the folders (by default the current one). Classes register themselves
# from their own files and may be reached by name only, so whoever links <name> gets the whole archive.
function(quenfield_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    quenfield_glob_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()
