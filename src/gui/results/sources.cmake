# Files of gui/results
list(APPEND GUI_SOURCES
)
