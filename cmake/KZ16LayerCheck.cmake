# Writes the direct links of every target of the program to layers/links.cmake in the build
# folder once all folders are read, and registers the test layer_check, which holds them to the
# layers of KZ16Layers.cmake (CheckLayers.cmake).

function(_kz16_collect_targets directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        _kz16_collect_targets(${folder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(_kz16_write_links)
    _kz16_collect_targets(${PROJECT_SOURCE_DIR} targets)
    set(content "")
    set(written "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT links)
            set(links "")
        endif()
        # The links as given, generator expressions included (CheckLayers.cmake reads them);
        # only the directory markers of links made from another folder are dropped.
        list(FILTER links EXCLUDE REGEX "^::@")
        string(REGEX REPLACE "([\\\"$])" "\\\\\\1" links "${links}")
        string(MAKE_C_IDENTIFIER ${target} id)
        string(APPEND content
            "set(KZ16_FOLDER_${id} \"${folder}\")\nset(KZ16_LINKS_${id} \"${links}\")\n")
        list(APPEND written ${target})
    endforeach()
    # Every target of the project, whatever its kind, to tell them from other libraries.
    file(WRITE ${CMAKE_BINARY_DIR}/layers/links.cmake
        "set(KZ16_TARGETS \"${written}\")\nset(KZ16_PROJECT_TARGETS \"${targets}\")\n${content}")
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _kz16_write_links)

if(KZ16_BUILD_TESTS)
    add_test(NAME layer_check
        COMMAND ${CMAKE_COMMAND} -DLINKS=${CMAKE_BINARY_DIR}/layers/links.cmake
                -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)
endif()
