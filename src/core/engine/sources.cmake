# Files of core/engine
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/Moisture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/ClimateLookup.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/Conductances.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/Mesh.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/Transport.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/MaxRHMonitor.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/OutputFiles.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/RunLoop.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/OutputFileReader.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/ProfileCsv.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/BoundarySeries.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/MouldIndex.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/StepGuard.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/ImplicitStep.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/ImplicitSolver.cpp
)
