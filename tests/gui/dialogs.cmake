# GUI test programs of the dialogs area: keltra_gui_test(tst_name file.cpp ...)
