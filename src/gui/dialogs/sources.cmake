# Files of gui/dialogs
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/InputDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/layers.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/LayerTableModel.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/moisture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/film.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/misc.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/timefm.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialogs/Moisturesupp.cpp
)
