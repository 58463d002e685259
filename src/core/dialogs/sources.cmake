# Files of core/dialogs
list(APPEND CORE_SOURCES
)
