# The game's and the launcher's readers. Each target's source is fuzz/game/<name>.cpp.

quenfield_glob_sources(game_support_sources ${CMAKE_CURRENT_LIST_DIR}/support)
add_library(fuzz_game_support STATIC ${game_support_sources})
target_link_libraries(fuzz_game_support PUBLIC fuzz_support gameloader)
target_precompile_headers(fuzz_game_support REUSE_FROM precompiled)

foreach(name fuzz_style_archive fuzz_checksum_list fuzz_game_config fuzz_language fuzz_word_filter fuzz_avatar)
    quenfield_fuzz_target(${name} fuzz_game_support)
endforeach()
# Its corpus holds sheets of thousands of chained styles, which take the unoptimised build under the sanitizers
# most of a second on a busy machine.
quenfield_fuzz_target(fuzz_styles fuzz_game_support INPUT_SECONDS 2)
# Its corpus holds a list of as many entries as are ever read, which the unoptimised build under the sanitizers
# takes most of a second to read, and a slower machine more.
quenfield_fuzz_target(fuzz_cache_list launcher INPUT_SECONDS 3)
