# Runs a command and checks its exit status, and optionally what it writes to standard error
# or that a file was (not) written.
#   cmake -DCOMMAND="a;b;c" -DSTATUS=<n> [-DSTDERR=<regex>] [-DSTDOUT=<regex>] [-DWORK_DIR=<dir>]
#         [-DNO_FILE=<path>] [-DSAME_FILE=<path>] [-DAS=<reference>]
#         [-DLINK=<name in WORK_DIR> -DLINK_TO=<target>] -P Expect.cmake
if(WORK_DIR)
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
endif()
if(LINK)
    file(CREATE_LINK "${LINK_TO}" "${WORK_DIR}/${LINK}" SYMBOLIC)
endif()
execute_process(COMMAND ${COMMAND} WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
    message(FATAL_ERROR "standard error does not match '${STDERR}':\n${err}")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
    message(FATAL_ERROR "standard output does not match '${STDOUT}':\n${out}")
endif()
if(NO_FILE AND EXISTS "${NO_FILE}")
    message(FATAL_ERROR "${NO_FILE} was written")
endif()
if(SAME_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SAME_FILE}" "${AS}" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${SAME_FILE} differs from ${AS}")
    endif()
endif()
