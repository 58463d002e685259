# Files of gui/dialogs
list(APPEND GUI_SOURCES
)
