# Files of gui/engine
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/Solve.cpp
)
