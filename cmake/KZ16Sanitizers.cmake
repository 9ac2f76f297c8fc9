# KZ16_SANITIZE=address,undefined or KZ16_SANITIZE=thread instruments the whole build.
if(KZ16_SANITIZE)
    set(_flags -fsanitize=${KZ16_SANITIZE} -fno-omit-frame-pointer)
    if(KZ16_SANITIZE MATCHES "undefined")
        list(APPEND _flags -fno-sanitize-recover=undefined)
    endif()
    add_compile_options(${_flags})
    add_link_options(${_flags})
    # GCC warns of the fence in std::atomic's headers that the QML cache loaders include; the
    # warning says what ThreadSanitizer cannot model, not a fault of ours.
    if(KZ16_SANITIZE MATCHES "thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan)
    endif()
endif()

# Fuzz builds instrument every library for coverage; fuzz targets link with -fsanitize=fuzzer.
if(KZ16_BUILD_FUZZERS)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
    check_cxx_source_compiles([[
        #include <cstddef>
        #include <cstdint>
        extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
    ]] KZ16_HAVE_LIBFUZZER)
    unset(CMAKE_REQUIRED_FLAGS)
    if(NOT KZ16_HAVE_LIBFUZZER)
        message(FATAL_ERROR "KZ16_BUILD_FUZZERS needs a compiler with libFuzzer, and "
            "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} links no -fsanitize=fuzzer "
            "program: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "
            "(Debian: clang and libclang-rt-dev, scripts/install-deps.sh).")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
