#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/engine/Mesh.h"
#include "core/engine/OutputFiles.h"
#include "core/engine/StepGuard.h"
#include "core/engine/Transport.h"
#include "support/Fixtures.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

// Two layers of five cells each, started and with coefficients, after `change` of the input
// (which the run checks would refuse).
void Start(Session& s, void (*change)(TInputData&) = nullptr) {
    LoadDefaultCase(s);
    s.Input.NumLayers = 2;
    if (change) change(s.Input);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    ResetIntegrals(s.Solver);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
}

TEST(StepGuard, UsableTimeSteps) {
    const struct {
        const char* name;
        double step;
        bool usable;
    } rows[] = {
        {"default step", 820.89, true}, {"tiny", 1e-12, true},    {"zero", 0, false},
        {"negative", -820.89, false},   {"infinite", Inf, false}, {"not a number", NaN, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TimeStepIsUsable(r.step), r.usable);
    }
}

TEST(StepGuard, CellsThatAreNoLongerFinite) {
    Session s(KeltraRules());
    Start(s);
    EXPECT_TRUE(CellsAreFinite(s.Solver));
    EXPECT_TRUE(TimeStepIsUsable(s.Solver.TimeStep));
    // The air nodes are not cells.
    s.Solver.Temperature[0] = NaN;
    s.Solver.Temperature[11] = Inf;
    EXPECT_TRUE(CellsAreFinite(s.Solver));

    const struct {
        const char* name;
        int cell;
        bool temperature;
        double value;
        int layer;
    } rows[] = {
        {"hot cell 4", 4, true, Inf, 1},
        {"cold cell 6", 6, true, -Inf, 2},
        {"wet cell 10", 10, false, NaN, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Start(s);
        (r.temperature ? s.Solver.Temperature : s.Solver.MoistureContent)[r.cell] = r.value;
        EXPECT_FALSE(CellsAreFinite(s.Solver));
        const InstabilityPlace place = LocateInstability(s.Rules, s.Solver);
        EXPECT_EQ(place.Cell, r.cell);
        EXPECT_EQ(place.Layer, r.layer);
    }
}

TEST(StepGuard, InputThatStopsTheClocksIsFoundAndNamed) {
    // Values the run checks refuse make the time step zero or not a number; the guard sees it
    // and names a cell of the offending layer.
    const struct {
        const char* name;
        void (*change)(TInputData&);
        int layer;
    } rows[] = {
        {"no heat capacity in layer 2", [](TInputData& in) { in.Layer[2].Capacity = 0; }, 2},
        {"W2 equal to W1 in layer 2", [](TInputData& in) { in.Layer[2].W2 = in.Layer[2].W1; }, 2},
        {"Phi above 100 in layer 1", [](TInputData& in) { in.Layer[1].Phi = 150; }, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(KeltraRules());
        Start(s, r.change);
        EXPECT_FALSE(TimeStepIsUsable(s.Solver.TimeStep)) << s.Solver.TimeStep;
        EXPECT_TRUE(CellsAreFinite(s.Solver));
        EXPECT_EQ(LocateInstability(s.Rules, s.Solver).Layer, r.layer);
    }
    for (const EditionRules& rules : {KeltraRules(), OstrumRules()}) {
        Session s(rules);
        Start(s);
        EXPECT_TRUE(TimeStepIsUsable(s.Solver.TimeStep));
    }
}

TEST(StepGuard, TheMessage) {
    EXPECT_EQ(
        UnstableCalculationMessage(86400, InstabilityPlace{7, 2}),
        "The calculation became unstable at t=86400 s (cell 7, layer 2). Check the material data and the "
        "climate file.");
}

} // namespace
