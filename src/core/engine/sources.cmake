# Files of core/engine
list(APPEND CORE_SOURCES
)
