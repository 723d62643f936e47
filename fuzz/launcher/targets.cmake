# The launcher's readers of outside input: the web service's answers, and the files that it reads back at
# start-up. Each target's source is fuzz/launcher/<name>.cpp, but those of the start-up files share one.

quenfield_glob_sources(launcher_support_sources ${CMAKE_CURRENT_LIST_DIR}/support)
add_library(fuzz_launcher_support STATIC ${launcher_support_sources}
                                         ${PROJECT_SOURCE_DIR}/tests/support/Finger.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/support/Keyboard.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/support/StandinServer.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/launcher_support/TestGame.cpp
                                         ${PROJECT_SOURCE_DIR}/tests/launcher_support/SignIn.cpp)
target_link_libraries(fuzz_launcher_support PUBLIC fuzz_support launcher standin_server)
target_precompile_headers(fuzz_launcher_support REUSE_FROM precompiled)

# Each input starts a whole launcher and plays its start, which a busy machine slows more than most.
set(launcher_input_seconds 3)

quenfield_fuzz_target(fuzz_launcher_answers fuzz_launcher_support INPUT_SECONDS ${launcher_input_seconds})

# One source for the files read at start-up, built once for each group of them.
foreach(group package_files saved_loader cache_index run_files)
    string(TOUPPER ${group} macro)
    quenfield_fuzz_target(fuzz_${group} fuzz_launcher_support SOURCE fuzz_start_files.cpp DEFINE START_FILES=${macro}
                          INPUT_SECONDS ${launcher_input_seconds})
endforeach()
