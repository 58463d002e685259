# Core tests of the realdata area
list(APPEND CORE_TEST_SOURCES
)
