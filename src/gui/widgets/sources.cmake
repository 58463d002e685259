# Files of gui/widgets
list(APPEND GUI_SOURCES
)
