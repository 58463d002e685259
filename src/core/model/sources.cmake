# Files of core/model
list(APPEND CORE_SOURCES
)
