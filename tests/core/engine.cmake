# Core tests of the engine area
list(APPEND CORE_TEST_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/MeshTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/ConductancesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/TransportTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/OutputFilesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/RunLoopTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/RunCommandTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/SteadyStateTest.cpp
)
