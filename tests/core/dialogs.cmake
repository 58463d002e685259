# Core tests of the dialogs area
list(APPEND CORE_TEST_SOURCES
)
