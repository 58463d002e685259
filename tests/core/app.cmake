# Core tests of the app area
list(APPEND CORE_TEST_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/FileCommandsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ProfileChartDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ViewerFilesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ClimateChartDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ClimateCommandsTest.cpp
)
