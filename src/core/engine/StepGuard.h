#pragma once
// Signs that the explicit calculation has become unstable: a time step that is not a positive
// number (the clocks would stand still or run backwards and the run would never end), or a
// temperature or moisture content that is no longer finite. Non-physical input is refused
// before a run; these checks stop whatever still gets through.
#include <string>

#include "core/engine/SolverState.h"
#include "core/session/EditionRules.h"

// [s] The smallest stable time step a run may take: below it a year would take longer than
// anyone waits (3e13 steps), so such a run is ended as unstable instead.
constexpr double MinStableTimeStep = 1e-6;

// Every step, before the clocks advance: one comparison, false for zero, negative, infinite
// and NaN steps.
inline bool TimeStepIsUsable(double timeStep) {
    return timeStep > 0 && timeStep < 1e300;
}

// At moments of the run (every 1000 steps, before a print-out, at the end): one pass over the
// cells. A value that is no longer finite stays so, so a check at these moments finds it
// before it reaches an output file.
bool CellsAreFinite(const TSolverState& st);

struct InstabilityPlace {
    int Cell = 1;  // 1..N
    int Layer = 1; // the cell's layer
};

// Where to look: the first cell whose temperature or moisture content is not finite, else the
// cell where a failed implicit step did not converge, else the cell whose stability limit is
// not a positive number or is the smallest.
InstabilityPlace LocateInstability(const EditionRules& rules, const TSolverState& st);

// "The calculation became unstable at t=3600 s (cell 3, layer 1). Check the material data and
// the climate file." with t the simulation time [s].
std::string UnstableCalculationMessage(double time, const InstabilityPlace& place);
