# GUI test programs of the printing area: the EMF writer, chart export, print preview, chart editor.
keltra_gui_test(tst_emfpaintdevice ${CMAKE_CURRENT_SOURCE_DIR}/gui/printing/tst_emfpaintdevice.cpp)
target_include_directories(tst_emfpaintdevice PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
keltra_gui_test(tst_emfrecordwriter ${CMAKE_CURRENT_SOURCE_DIR}/gui/printing/tst_emfrecordwriter.cpp)
keltra_gui_test(tst_chartexport ${CMAKE_CURRENT_SOURCE_DIR}/gui/printing/tst_chartexport.cpp)
target_include_directories(tst_chartexport PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
