# Core tests of the foundation area
list(APPEND CORE_TEST_SOURCES
)
