# kz16_add_fuzzer(<name> TEST <test> SOURCES <files...> LIBS <targets...> [INCLUDES <dirs...>]
#                 [FLAGS <libFuzzer flags...>])
# A libFuzzer target and its inputs, the folder inputs/<name>/ beside it: the seeds, and every
# input that once found a fault. With KZ16_BUILD_FUZZERS it is built as the fuzzer <name>
# (build/fuzz/<name>) and listed in build/fuzz/fuzzers.txt with its inputs and the flags that
# scripts/fuzz.sh adds to its runs; with KZ16_BUILD_TESTS the test <test> runs every input
# through it once.
function(kz16_add_fuzzer name)
    cmake_parse_arguments(ARG "" "TEST" "SOURCES;LIBS;INCLUDES;FLAGS" ${ARGN})
    set(inputs ${CMAKE_CURRENT_SOURCE_DIR}/inputs/${name})
    if(KZ16_BUILD_FUZZERS)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
        add_dependencies(kz16_fuzzers ${name})
        list(JOIN ARG_FLAGS " " flags)
        set_property(GLOBAL APPEND PROPERTY KZ16_FUZZER_LINES
                     "$<TARGET_FILE:${name}> ${inputs} ${flags}")
        if(KZ16_BUILD_TESTS)
            add_test(NAME ${ARG_TEST} COMMAND ${name} -runs=0 ${inputs})
        endif()
    elseif(KZ16_BUILD_TESTS)
        add_executable(${ARG_TEST} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/support/ReplayInputs.cpp)
        target_link_libraries(${ARG_TEST} PRIVATE ${ARG_LIBS})
        target_include_directories(${ARG_TEST} PRIVATE ${ARG_INCLUDES})
        add_test(NAME ${ARG_TEST} COMMAND ${ARG_TEST} ${inputs})
        kz16_add_to_test_groups(${ARG_TEST})
    endif()
endfunction()

if(KZ16_BUILD_FUZZERS)
    add_custom_target(kz16_fuzzers)
    function(_kz16_write_fuzzer_list)
        get_property(lines GLOBAL PROPERTY KZ16_FUZZER_LINES)
        list(JOIN lines "\n" content)
        file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz/fuzzers.txt CONTENT "${content}\n")
    endfunction()
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _kz16_write_fuzzer_list)
endif()
