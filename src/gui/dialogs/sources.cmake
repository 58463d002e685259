# Files of gui/dialogs
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/InputDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/LayersDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/LayerTableModel.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/LayerTableDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/CellCountLabel.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/SurfaceDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/AirFlowDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/TimeDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/MoistureSupplyDialog.cpp
)
