# cmake -DTRANSLATIONS=<file> -P CheckTranslations.cmake
# Fails when a .ts file of the interface differs from what lupdate makes of the current QML
# (build the target update_translations), or holds a text not yet translated. TRANSLATIONS sets
# lupdate, lupdate_options, ts_files, sources and work_dir.
include(${TRANSLATIONS})

file(REMOVE_RECURSE ${work_dir})
file(MAKE_DIRECTORY ${work_dir})
set(copies "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${work_dir}/${name})
    list(APPEND copies ${work_dir}/${name})
endforeach()
execute_process(COMMAND ${lupdate} ${lupdate_options} ${sources} -ts ${copies}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

set(problems "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} committed)
    file(READ ${work_dir}/${name} updated)
    if(NOT committed STREQUAL updated)
        string(APPEND problems "\n${name} is out of date: build the target update_translations")
    endif()
    string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" unfinished "${committed}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        string(APPEND problems "\n${name}: ${count} texts are not translated")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "The interface's translations need work:${problems}")
endif()
