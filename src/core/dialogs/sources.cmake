# Files of core/dialogs
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/PictureMask.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/LayersFields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/LayerTable.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/FilmFields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/MiscFields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/TimeFields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/MoistureSupplyFields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/MaterialList.cpp
)
