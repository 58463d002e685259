# GUI test programs of the dialogs area: keltra_gui_test(tst_name file.cpp ...)
foreach(t layers film misc timefm moisturesupp moisture inputcommands)
    keltra_gui_test(tst_${t} ${CMAKE_CURRENT_SOURCE_DIR}/gui/dialogs/tst_${t}.cpp)
endforeach()
