# Files of gui/results
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/results/MinMaxTemp.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/Warning.cpp
)
