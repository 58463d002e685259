# Core tests of the realdata area: the material list, the climate conversion of keltra-climate
# (its library is linked in tests/tools-climate.cmake) and the shipped data files.
list(APPEND CORE_TEST_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/core/realdata/MaterialListTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/realdata/ClimateConversionTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/realdata/DataFilesTest.cpp
)
