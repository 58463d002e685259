# Files of gui/results
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/results/ProfileChartWindow.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/ChartLineOverlay.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/ValueLegend.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/MaxRHWindow.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/TextViewerWindow.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/WindowPlacement.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/ResultsChartWindow.cpp
)
