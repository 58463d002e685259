# Core tests of the dialogs area
list(APPEND CORE_TEST_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/PictureMaskTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/DialogFieldsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/LayerTableTest.cpp
)
