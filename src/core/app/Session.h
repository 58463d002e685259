#pragma once
// Everything one running program (or one batch case) holds. Exactly one per program;
// core functions take the parts they touch by reference.
#include <cstdint>
#include <string>
#include <utility>

#include "core/app/EditionRules.h"
#include "core/climate/ClimateData.h"
#include "core/engine/SolverState.h"
#include "core/model/InputData.h"

struct ProgramState {
    std::string ProgramDirectory;             // working directory at start-up, ends in "/"
    std::string CurrentFileName = "UNTITLED.DAT";
    bool DataSaved = true;
    bool InputChangedSinceRun = false;
    bool RestartPending = true;
    double SimulationTime = 0; // [s]
    double ClimateTime = 0;    // [s]
    bool ShowGraphics = false;
    bool ShowMaxRH = true;
    bool StopAtRH100 = false;
    bool RunInputError = false;
    bool SaveCompleted = false;
    bool ShowChartEnabled = false; // the "Show chart" menu item
};

struct RunFlags {
    bool RunActive = false;
    bool StopRequested = false;
};

// The highest relative humidity seen since the last fresh start.
struct MaxRHRecord {
    float MaxRH = 0;         // [-]
    float MaxRHTime = 0;     // [s]
    float MaxRHPosition = 0; // [m]
    std::int32_t MaxRHLayer = 0;
};

struct Session {
    explicit Session(EditionRules rules) : Rules(std::move(rules)) {}
    const EditionRules Rules;
    TInputData Input;
    ProgramState State;
    TClimateData Climate;
    TSolverState Solver;
    RunFlags Run;
    MaxRHRecord MaxRH;
};
