# core_tests sources, one folder per core layer (mirroring src/core).
list(APPEND CORE_TEST_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/core/platform/FolderLockTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/text/NumberTextTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/text/TokenReaderTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/text/PrintableTextTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/text/LineReaderTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/session/FileNamesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/session/SafeSaveTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/climate/ClimateFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model/DefaultsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model/DataFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model/RunChecksTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model/FuzzCorpusTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/MoistureTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/ClimateLookupTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/MeshTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/ConductancesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/TransportTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/OutputFilesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/RunLoopTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/RunOutcomeTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/SteadyStateTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/MouldIndexTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/OutputFileReaderTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/ProfileCsvTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/StepGuardTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/engine/ImplicitSolverTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/PictureMaskTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/DialogFieldsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/LayerTableTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/dialogs/MaterialListTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/FileCommandsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ProfileChartDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/PrintPreviewGeometryTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ConstructionSketchTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/MaterialLookTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/RHStopNoticeTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/RunCommandTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/CaseRunTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ShippedDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ViewerFilesTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/TextPrintLayoutTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/AxisTicksTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ClimateChartDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ClimateCommandsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/app/ResultsChartDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/classic/ClassicDialogFieldsTest.cpp
    # the climate conversion of keltra-climate (its library is linked in tests/tools-climate.cmake)
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/climate/ClimateConversionTest.cpp
    # the sweep machinery of keltra-batch (its library is linked in tests/tools-batch.cmake)
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/batch/CsvTableTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/batch/SweepPlanTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/batch/SweepTest.cpp
)
if(WIN32)
    list(APPEND CORE_TEST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/platform/WindowsFilesTest.cpp)
endif()
