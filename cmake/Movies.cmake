# Rules that make the game's files at build time; tools/README.md describes them and the sources.
#
# An output is a path below the build folder: "package/..." is built by the target package_files, and
# "standin-resources/..." by standin_resources, which standin/ defines. Inputs are relative to the current folder.
add_custom_target(package_files ALL)

function(quenfield_run_packer output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODE;INPUT" "OPTIONS;DEPENDS")
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${output}
        COMMAND movie-packer ${arg_MODE} ${arg_INPUT} ${PROJECT_BINARY_DIR}/${output} ${arg_OPTIONS}
        DEPENDS movie-packer ${arg_DEPENDS}
        COMMENT "Making ${output}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER ${output} target)
    add_custom_target(${target} DEPENDS ${PROJECT_BINARY_DIR}/${output})
    if(output MATCHES "^package/")
        add_dependencies(package_files ${target})
    elseif(output MATCHES "^standin-resources/")
        add_dependencies(standin_resources ${target})
    else()
        message(FATAL_ERROR "${output} is in neither package/ nor standin-resources/")
    endif()
endfunction()

# A source may include its neighbours, so it depends on all of them.
function(quenfield_from_source mode output source)
    cmake_path(ABSOLUTE_PATH source)
    cmake_path(GET source PARENT_PATH folder)
    file(GLOB neighbours CONFIGURE_DEPENDS ${folder}/*.xml)
    quenfield_run_packer(${output} MODE ${mode} INPUT ${source} OPTIONS ${ARGN} DEPENDS ${neighbours})
endfunction()

# quenfield_movie(<output> <source> [--scramble] [--wrap])
function(quenfield_movie output source)
    quenfield_from_source(pack ${output} ${source} ${ARGN})
endfunction()

# quenfield_picture(<output> <source> <drawing> [--scale <factor>]): JPEG for ".jpg", otherwise PNG.
function(quenfield_picture output source drawing)
    quenfield_from_source(render ${output} ${source} --drawing ${drawing} ${ARGN})
endfunction()

# quenfield_xml_archive(<output> <folder> [--wrap])
function(quenfield_xml_archive output folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.xml)
    quenfield_run_packer(${output} MODE zip INPUT ${folder} OPTIONS ${ARGN} DEPENDS ${files})
endfunction()

# quenfield_copy(<output> <output of another rule> [--scramble] [--wrap])
function(quenfield_copy output original)
    string(MAKE_C_IDENTIFIER ${original} maker)
    set(input ${PROJECT_BINARY_DIR}/${original})
    quenfield_run_packer(${output} MODE copy INPUT ${input} OPTIONS ${ARGN} DEPENDS ${maker} ${input})
endfunction()
