# Files of gui/climate
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/climate/ClimateChartWindow.cpp
)
