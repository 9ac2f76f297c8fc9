find_package(GTest REQUIRED)
include(GoogleTest)

# Test executables are named after their folder under tests/ (the last folder for the ones
# under Common/Platform/), then what they test, then _test: device_parameters_db_test,
# vqframework_screen_test, mbdf_test.

# Every test executable, and the threaded ones, for the CI stages that build only what they
# run: cmake --build <dir> --target kz16_tests (or kz16_threads_tests).
add_custom_target(kz16_tests)
add_custom_target(kz16_threads_tests)

# kz16_add_to_test_groups(<target> [<labels...>]): also gives the target's own sources the
# options of KZ16_TEST_COMPILE_OPTIONS.
function(kz16_add_to_test_groups target)
    target_compile_options(${target} PRIVATE ${KZ16_TEST_COMPILE_OPTIONS})
    add_dependencies(kz16_tests ${target})
    if("threads" IN_LIST ARGN)
        add_dependencies(kz16_threads_tests ${target})
    endif()
endfunction()

# kz16_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# A GoogleTest executable registered with ctest, a ctest test per case (or per program with
# KZ16_CTEST_BY_PROGRAM); GUI code runs on the offscreen platform.
function(kz16_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    set(_props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_LABELS)
        list(APPEND _props LABELS "${ARG_LABELS}")
    endif()
    if(KZ16_CTEST_BY_PROGRAM)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ${_props})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ${_props})
    endif()
    kz16_add_to_test_groups(${name} ${ARG_LABELS})
endfunction()

# kz16_add_qt_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# A Qt Test executable (one ctest entry), for tests that need an event loop or QML.
function(kz16_add_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    # Started first: a window's test runs longest, and last it would keep the run waiting.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST 1000)
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    kz16_add_to_test_groups(${name} ${ARG_LABELS})
endfunction()
