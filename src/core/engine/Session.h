#pragma once
// Everything one running program (or one batch case) holds. Exactly one per program; functions
// below the run loop take the parts they touch by reference.
#include <utility>

#include "core/climate/ClimateData.h"
#include "core/engine/SolverState.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"
#include "core/session/ProgramState.h"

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
