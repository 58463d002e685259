# Tests of keltra-climate: its conversion library in core_tests, and the program itself.
target_link_libraries(core_tests PRIVATE climate_tool_lib)

set(KELTRA_OTTAWA_EPW ${PROJECT_SOURCE_DIR}/data/weather/CAN_ON_Ottawa-Macdonald-Cartier.Intl.AP.716280_CWEC2016.epw)

# The shipped CANADA.CLI is exactly what its recipe makes from the shipped weather file.
add_test(NAME climate_canada_cli_matches_recipe
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:keltra-climate> -DEPW=${KELTRA_OTTAWA_EPW}
                 -DSHIPPED=${PROJECT_SOURCE_DIR}/data/CANADA.CLI -DOUT=${CMAKE_CURRENT_BINARY_DIR}/CANADA.CLI
                 -P ${CMAKE_CURRENT_BINARY_DIR}/RegenerateCanada.cmake)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/RegenerateCanada.cmake [=[
file(REMOVE ${OUT})
execute_process(COMMAND ${TOOL} from-epw ${EPW} -o ${OUT} --azimuth 180 --tilt 90
                        --indoor en15026-normal --pressure 0
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "keltra-climate failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHIPPED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "data/CANADA.CLI differs from a fresh conversion (${OUT}); regenerate it")
endif()
]=])

# A bad weather file is refused with its line and field named, and leaves no output file.
add_test(NAME climate_bad_epw_leaves_no_file
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:keltra-climate>
                 -DEPW=${CMAKE_CURRENT_SOURCE_DIR}/data/epw/bad-number.epw -DOUT=${CMAKE_CURRENT_BINARY_DIR}/BAD.CLI
                 -P ${CMAKE_CURRENT_BINARY_DIR}/RefuseBadEpw.cmake)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/RefuseBadEpw.cmake [=[
file(REMOVE ${OUT} ${OUT}.part)
execute_process(COMMAND ${TOOL} from-epw ${EPW} -o ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "keltra-climate accepted a bad weather file")
endif()
if(NOT err MATCHES "line 10, field 7 \\(dry bulb temperature\\): \"2.6x\" is not a number")
    message(FATAL_ERROR "unexpected message: ${err}")
endif()
if(EXISTS ${OUT} OR EXISTS ${OUT}.part)
    message(FATAL_ERROR "an output file was left behind")
endif()
]=])

# The summary of the shipped climate file.
add_test(NAME climate_summary_canada COMMAND keltra-climate summary ${PROJECT_SOURCE_DIR}/data/CANADA.CLI)
set_tests_properties(climate_summary_canada PROPERTIES PASS_REGULAR_EXPRESSION
    "Records: 8761\nTime span: 0 s to 31536000 s \\(365 days\\)\nStep: 3600 s \\(8760 of 8760\\)\nGaps: 0, times not ascending: 0")

add_test(NAME climate_usage_error COMMAND keltra-climate from-epw ${KELTRA_OTTAWA_EPW})
set_tests_properties(climate_usage_error PROPERTIES WILL_FAIL TRUE)

# Both tools on hostile input and file-system faults (see the script).
add_test(NAME tools_hostile_input
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/HostileInput.sh $<TARGET_FILE:keltra-batch>
                 $<TARGET_FILE:keltra-climate> ${CMAKE_CURRENT_SOURCE_DIR}/data/cases ${KELTRA_OTTAWA_EPW}
                 ${CMAKE_CURRENT_BINARY_DIR}/hostile)
set_tests_properties(tools_hostile_input PROPERTIES TIMEOUT 300)

# The version is the project's one version number, as every program prints it.
expect_program(climate_version 0 "-DCOMMAND=$<TARGET_FILE:keltra-climate>\;--version"
               "-DSTDOUT=^keltra-climate ${PROJECT_VERSION}\n$")
