# Files of gui/engine
list(APPEND GUI_SOURCES
)
