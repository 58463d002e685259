# Files of gui/run
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/run/SolvingWindow.cpp
)
