#pragma once
// What the max-RH window says when a run stopped because a cell passed RH 100 %: when and
// where, without a message box.
#include <optional>
#include <string>

#include "core/engine/SolverState.h"
#include "core/session/ProgramState.h"

struct RHStopPlace {
    double Time = 0;     // [s]
    double Position = 0; // [m] centre of the cell
    int Layer = 0;
};

// Where the run stopped: the recorded maximum when it is tracked and passed the limit (it was
// raised in the very step that stopped the run); otherwise the wettest cell of the final state
// when it lies above the limit. Nothing when no cell is above it.
std::optional<RHStopPlace> FindRHStopPlace(const MaxRHRecord& maxRH, bool tracked, const TSolverState& st,
                                           double simulationTime);

// "Stopped: RH above 99.9 % at t=3 days (84 h), x=0.255 m (layer 2)"
std::string RHStopLine(const RHStopPlace& place);
