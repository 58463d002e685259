# Files of core/climate
list(APPEND CORE_SOURCES
)
