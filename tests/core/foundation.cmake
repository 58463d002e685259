# Core tests of the foundation area
list(APPEND CORE_TEST_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/NumberTextTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/TokenReaderTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/FileNamesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/DefaultsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/DataFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/ClimateFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/ClimateLookupTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/MoistureTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/RunChecksTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/foundation/FuzzCorpusTest.cpp
)
