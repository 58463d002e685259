# Files of core/app
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/app/RunCommand.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/CaseRun.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/FileCommands.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ProfileChartData.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/PrintPreviewGeometry.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ViewerFiles.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/TextPrintLayout.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/AxisTicks.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ClimateChartData.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ClimateCommands.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ConstructionSketch.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/MaterialLook.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/RHStopNotice.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ResultsChartData.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/PrintOutStatistics.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/MouldPlaces.cpp
)
