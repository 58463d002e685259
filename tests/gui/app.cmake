# GUI test programs of the app area: keltra_gui_test(tst_name file.cpp ...)
