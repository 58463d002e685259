# The sweep machinery of keltra-batch, free of Qt: the parameter table, the cases, their runs
# and the summary.
set(KELTRA_SWEEP_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CaseParameters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CsvTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sweep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SweepPlan.cpp)
