# Files of gui/widgets
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/DialogLook.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/FieldTable.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/NumericField.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/RadioGroup.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/RoundTicks.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/TableGrid.cpp
)
