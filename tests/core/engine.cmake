# Core tests of the engine area
list(APPEND CORE_TEST_SOURCES
)
