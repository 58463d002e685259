#pragma once
// Once per time step: the cells' vapour contents from their moisture contents and
// temperatures, the highest relative humidity since the last fresh start, and the stop at
// RH 100 %.
#include <string>

#include "core/engine/SolverState.h"
#include "core/session/EditionRules.h"
#include "core/session/ProgramState.h"

inline constexpr double StopRH = 0.999; // [-] "RH=100%" with a margin for round-off

// Sets VapourContent[1..N]; raises `maxRH` while ShowMaxRH is set; sets run.StopRequested for
// a cell above 99.9 % RH while StopAtRH100 is set. True when the maximum was raised in this pass,
// so the window can be shown and updated once.
bool MonitorCells(TSolverState& st, const EditionRules& rules, const ProgramState& state, MaxRHRecord& maxRH,
                  RunFlags& run);

// The three label texts of the max-RH window.
struct MaxRHLabelTexts {
    std::string MaxRHStr; // "Max RH=84 %"
    std::string atTime;   // "t=1 days  (42 h)"
    std::string atX;      // "x=0.0125 m (layer 2)"
};
MaxRHLabelTexts MaxRHTexts(const MaxRHRecord& r);
