# Files of core/text
list(APPEND CORE_SOURCES
)
