# Warnings for the project's own targets; with KZ16_WARNINGS_AS_ERRORS (as CI builds) any
# warning fails the build.
add_compile_options(-Wall -Wextra)
if(KZ16_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
