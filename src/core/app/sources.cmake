# Files of core/app
list(APPEND CORE_SOURCES
)
