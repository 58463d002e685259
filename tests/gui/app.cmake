# GUI test programs of the app area: keltra_gui_test(tst_name file.cpp ...)
keltra_gui_test(tst_mainform ${CMAKE_CURRENT_SOURCE_DIR}/gui/app/tst_mainform.cpp)
add_dependencies(tst_mainform keltra-batch)
keltra_gui_test(tst_resultwindows ${CMAKE_CURRENT_SOURCE_DIR}/gui/app/tst_resultwindows.cpp)
