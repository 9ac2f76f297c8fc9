# KZ16_SANITIZE=address,undefined or KZ16_SANITIZE=thread instruments the whole build.
if(KZ16_SANITIZE)
    set(_flags -fsanitize=${KZ16_SANITIZE} -fno-omit-frame-pointer)
    if(KZ16_SANITIZE MATCHES "undefined")
        list(APPEND _flags -fno-sanitize-recover=undefined)
    endif()
    add_compile_options(${_flags})
    add_link_options(${_flags})
endif()

# Fuzz builds instrument every library for coverage; fuzz targets link with -fsanitize=fuzzer.
if(KZ16_BUILD_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
