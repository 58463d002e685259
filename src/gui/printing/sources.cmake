# Files of gui/printing: the EMF writer is a library of its own (it needs only QtGui); its record
# encoder needs nothing but the standard library.
set(EMF_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/EmfPaintDevice.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/EmfPaintEngine.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/EmfRecordWriter.cpp
)
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/ChartCommands.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/ChartEditorDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/ChartExport.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/PreviewPage.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/PrintPreviewBase.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/PrintPreviewWindow.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/printing/PrinterChoice.cpp
)
