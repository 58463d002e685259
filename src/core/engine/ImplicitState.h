#pragma once
// Working storage of the implicit solver, held in the solver state and sized for the largest
// mesh, so that a step allocates nothing. A continued run carries it on with the profiles.
#include <array>
#include <cstdint>

#include "core/model/InputData.h"

// One 2 x 2 block of the Newton matrix: rows are the moisture and the heat balance of a cell,
// columns the moisture content and the temperature of the cell the block belongs to.
struct Block2 {
    double ww = 0, wT = 0, Tw = 0, TT = 0;
};

struct ImplicitState {
    using CellArray = std::array<double, MaxCells + 2>;
    using BlockArray = std::array<Block2, MaxCells + 2>;

    // The longest piece a step is taken in [s] (0: the whole step), to refine the time
    // integration without moving the step ends: the climate records, print times and stop time.
    double StepCap = 0;
    // The first step of the run [s]: the profiles stay this far ahead of the clock.
    double FirstStep = 0;

    // Per step: the profiles at its start (restored when Newton fails), the known part of each
    // balance of a stage, and the values of the sorption curve and the saturation curve at the iterate.
    CellArray StartMoisture{}, StartTemperature{};
    double PreviousStep = 0;                       // [s] the last step taken, 0 after a failure
    CellArray TrendMoisture{}, TrendTemperature{}; // change over it per second
    CellArray KnownMoisture{}, KnownTemperature{};
    CellArray VapourByMoisture{}, VapourByTemperature{}; // dV/dw [-], dV/dT [kg/(m3 K)]
    std::array<std::int8_t, MaxCells + 2> KinkSide{};    // -1 below, +1 above a kink it sits on
    // The block-tridiagonal Newton system and its solution.
    BlockArray Lower{}, Diagonal{}, Upper{};
    CellArray ResidualMoisture{}, ResidualTemperature{};

    // Moisture books since the fresh start [kg/m2]: what the steps took in from the air on both
    // sides (as the time formula weighs the face flows), and what was set to zero to keep a
    // moisture content from falling below 0 within the Newton tolerance.
    double MoistureExchange = 0;
    double ClippedMoisture = 0;
    // Counters since the fresh start, for the benchmark and the tests.
    std::int64_t Steps = 0, NewtonIterations = 0, EulerSteps = 0, Halvings = 0;
    // The cell where Newton last failed (0: none), to name in the unstable-calculation message.
    int FailedCell = 0;
};
