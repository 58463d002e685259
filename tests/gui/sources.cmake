# QtTest programs, one per window (mirroring src/gui).
keltra_gui_test(tst_mainwindow ${CMAKE_CURRENT_SOURCE_DIR}/gui/app/tst_mainwindow.cpp)
add_dependencies(tst_mainwindow keltra-batch)
target_link_libraries(tst_mainwindow PRIVATE classic_core) # the classic run against keltra-batch
keltra_gui_test(tst_prompts ${CMAKE_CURRENT_SOURCE_DIR}/gui/app/tst_prompts.cpp)
keltra_gui_test(tst_viewcommands ${CMAKE_CURRENT_SOURCE_DIR}/gui/app/tst_viewcommands.cpp)
keltra_gui_test(tst_climatechart ${CMAKE_CURRENT_SOURCE_DIR}/gui/climate/tst_climatechart.cpp)
keltra_gui_test(tst_resultwindows ${CMAKE_CURRENT_SOURCE_DIR}/gui/results/tst_resultwindows.cpp)
keltra_gui_test(tst_textviewer ${CMAKE_CURRENT_SOURCE_DIR}/gui/results/tst_textviewer.cpp)
keltra_gui_test(tst_resultschart ${CMAKE_CURRENT_SOURCE_DIR}/gui/results/tst_resultschart.cpp)
foreach(t layersdialog surfacedialog airflowdialog timedialog moisturesupplydialog layertabledialog inputcommands)
    keltra_gui_test(tst_${t} ${CMAKE_CURRENT_SOURCE_DIR}/gui/dialogs/tst_${t}.cpp)
endforeach()
# The classic program's windows (classic_gui over keltra_gui).
foreach(t ostrumwindow ostrumviewer classicdialogs classicpreview)
    keltra_gui_test(tst_${t} ${CMAKE_CURRENT_SOURCE_DIR}/gui/classic/tst_${t}.cpp)
    target_link_libraries(tst_${t} PRIVATE classic_gui)
endforeach()
add_dependencies(tst_ostrumwindow keltra-batch)
# The pictures of docs/dialogs.md, taken on an X display by scripts/screenshots.sh; not a test.
add_executable(keltra_screenshots ${CMAKE_CURRENT_SOURCE_DIR}/gui/screens/screenshots.cpp)
target_link_libraries(keltra_screenshots PRIVATE keltra_gui test_support Qt6::Test)
target_compile_definitions(keltra_screenshots PRIVATE KELTRA_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
keltra_warnings(keltra_screenshots)
