# Files of gui/app
list(APPEND GUI_SOURCES
)
