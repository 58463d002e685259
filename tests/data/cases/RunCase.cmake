# Runs one end-to-end case with keltra-batch and compares its six output files byte for byte
# with the reviewed references in <case>/expected. With -DUPDATE=ON the references are
# replaced by the new results instead (refresh them only in a commit that says why).
# With -DPROFILES=<file> the cell profiles go to that file too (outside the scratch folder):
# the six files must not change.
# A case shipped elsewhere names its data file and climate folder with -DDATA_FILE and
# -DCLIMATE_DIR; its folder then holds only args.txt (optional) and expected/.
#   cmake -DBATCH=<keltra-batch> -DCASE_DIR=<case folder> -DWORK_DIR=<scratch folder> -P RunCase.cmake
if(NOT DATA_FILE)
    set(DATA_FILE "${CASE_DIR}/CASE.DAT")
endif()
if(NOT CLIMATE_DIR)
    set(CLIMATE_DIR "${CASE_DIR}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(extra)
if(EXISTS "${CASE_DIR}/args.txt")
    file(READ "${CASE_DIR}/args.txt" extra)
    separate_arguments(extra UNIX_COMMAND "${extra}")
endif()
if(PROFILES)
    list(APPEND extra --profiles "${PROFILES}")
endif()
execute_process(COMMAND "${BATCH}" run "${DATA_FILE}" --climate-dir "${CLIMATE_DIR}" --out "${WORK_DIR}"
                        --quiet ${extra}
                RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "keltra-batch ended with ${status}:\n${messages}")
endif()
file(GLOB results RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
list(LENGTH results count)
if(NOT count EQUAL 6)
    message(FATAL_ERROR "expected six output files, found: ${results}")
endif()
if(UPDATE)
    file(REMOVE_RECURSE "${CASE_DIR}/expected")
    file(COPY ${WORK_DIR}/ DESTINATION "${CASE_DIR}/expected")
    return()
endif()
foreach(name IN LISTS results)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/${name}" "${CASE_DIR}/expected/${name}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name} differs from ${CASE_DIR}/expected/${name}")
    endif()
endforeach()
