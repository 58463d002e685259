#include <gtest/gtest.h>

#include "core/engine/ClimateLookup.h"
#include "core/engine/MaxRHMonitor.h"
#include "core/engine/Mesh.h"
#include "core/engine/Moisture.h"
#include "core/engine/OutputFiles.h"
#include "core/engine/Transport.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"

namespace {

// The fresh start of the default case up to its first coefficient update.
void FreshDefault(Session& s, const ConstantClimate& climate = {}) {
    LoadDefaultCase(s, climate);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    ResetIntegrals(s.Solver);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
}

// One pass of the run loop's transport: climate, coefficients, vapour contents, both steps.
void FirstStep(Session& s) {
    ScriptedPrompts prompts;
    ClimateLookup(s.Climate, s.Input, s.Rules, s.Solver, s.State.ClimateTime, prompts);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
    MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run);
    MoistureStep(s.Rules, s.Solver);
    HeatStep(s.Solver);
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST(StepLimits, DefaultCaseAtTenDegrees) {
    Session s(KeltraRules());
    FreshDefault(s); // slope taken at 20 C, all cells at 10 C
    EXPECT_NEAR(s.Solver.SaturationSlope, 0.00098389, 5e-9);
    // Cell 1 limits the heat step, through its outdoor film: 0.99 x 2160.3 s.
    EXPECT_NEAR(s.Solver.HeatStepLimit, 2138.7, 0.05);
    EXPECT_NEAR(s.Solver.HeatStepLimit / 0.99, 2160.3, 0.05);
    EXPECT_NEAR(s.Solver.MoistureStepLimit, 820.89, 0.005);
    EXPECT_NEAR(s.Solver.MoistureStepLimit / 0.99, 829.19, 0.005);
    EXPECT_EQ(s.Solver.TimeStep, s.Solver.MoistureStepLimit);
}

TEST(StepLimits, WithoutACellOnTheRightTheLatentTermStillCounts) {
    // One cell between the films: both links of cell 1 are the film links.
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.Layer[1].Cells = 1;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
    const TSolverState& st = s.Solver;
    const double latent = 2 * 2.5e6 * double(st.SaturationSlope) * (st.CellDv[1] / st.CellWidth[1]);
    EXPECT_DOUBLE_EQ(st.HeatStepLimit,
                     0.99 * st.CellHeatCapacity[1] / (st.HeatLink[0] + st.HeatLink[1] + latent));
}

TEST(StepLimits, ClassicEditionHasNoLatentTermAndAStoredTemperature) {
    Session s(OstrumRules());
    FreshDefault(s);
    const TSolverState& st = s.Solver;
    double heat = 1e6;
    for (int k = 1; k <= 5; ++k)
        heat = std::min(heat, st.CellHeatCapacity[k] / (st.HeatLink[k - 1] + st.HeatLink[k]));
    EXPECT_DOUBLE_EQ(st.HeatStepLimit, 0.99 * heat);
    // At a fresh start the stored temperature is the warmer first-record air temperature.
    EXPECT_EQ(st.StoredLimitTemperature, 20);
    Session atTwenty(OstrumRules());
    FreshDefault(atTwenty);
    for (int k = 1; k <= 5; ++k)
        atTwenty.Solver.Temperature[k] = 20;
    EXPECT_DOUBLE_EQ(MoistureStepLimit(atTwenty.Rules, atTwenty.Solver), st.MoistureStepLimit);
    // keltra takes the highest cell temperature instead.
    EXPECT_NE(MoistureStepLimit(KeltraRules(), st), st.MoistureStepLimit);
}

TEST(TransportStep, FirstStepOfTheDefaultRun) {
    Session s(KeltraRules());
    FreshDefault(s);
    FirstStep(s);
    const TSolverState& st = s.Solver;
    EXPECT_NEAR(st.TimeStep, 820.89, 0.005);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(st.VapourContent[k], 0) << k;
    EXPECT_NEAR(st.MoistureFlow[1], 6.5958e-6, 5e-10);
    EXPECT_NEAR(st.MoistureFlow[5], 8.8257e-6, 5e-10);
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(st.MoistureFlow[k], 0) << k;
    const double w[] = {0, 0.27072, 0, 0, 0, 0.36225};
    const double T[] = {0, 9.4325, 10, 10, 10, 11.8832};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(st.MoistureContent[k], w[k], 5e-6) << k;
        EXPECT_NEAR(st.Temperature[k], T[k], 5e-5) << k;
    }
    EXPECT_NEAR(st.LatentHeat[1], 16.489, 5e-4);
    EXPECT_NEAR(st.LatentHeat[5], 22.064, 5e-4);
    EXPECT_NEAR(st.HeatFlow[1], -13.827, 5e-4);
    EXPECT_NEAR(st.HeatFlow[5], 45.882, 5e-4);
}

TEST(TransportStep, ClassicEditionReleasesNoLatentHeat) {
    Session s(OstrumRules());
    FreshDefault(s);
    FirstStep(s);
    const TSolverState& st = s.Solver;
    EXPECT_GT(st.MoistureFlow[1], 0);
    EXPECT_GT(st.MoistureContent[1], 0);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(st.LatentHeat[k], 0) << k;
    const auto& U = st.HeatLink;
    EXPECT_DOUBLE_EQ(st.HeatFlow[1], U[0] * (0 - 10.0));
}

TEST(TransportStep, DryCellEndsAtZero) {
    Session s(KeltraRules());
    ConstantClimate dry;
    dry.vout = dry.vin = 0;
    FreshDefault(s, dry);
    s.Solver.MoistureContent[1] = 1e-6; // vapour leaves to the dry outdoor air
    ScriptedPrompts prompts;
    ClimateLookup(s.Climate, s.Input, s.Rules, s.Solver, s.State.ClimateTime, prompts);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
    s.Solver.TimeStep = 1e5; // far beyond the stable step: the cell would go negative
    MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run);
    MoistureStep(s.Rules, s.Solver);
    EXPECT_LT(s.Solver.MoistureFlow[1], 0);
    EXPECT_EQ(s.Solver.MoistureContent[1], 0);
}

TEST(TransportStep, EquilibriumStaysPut) {
    // Air on both sides at the state of every cell: nothing moves, whatever the step length.
    Session s(KeltraRules());
    const double vs = SaturationVapourContent(SaturationCurve::TwoBranch, 10);
    ConstantClimate c;
    c.Tout = c.Tin = 10;
    c.vout = c.vin = float(0.25 * vs);
    FreshDefault(s, c);
    // On the lower branch RH = w, so this w gives the air's vapour content at 10 C.
    for (int k = 1; k <= 5; ++k)
        s.Solver.MoistureContent[k] = double(c.vout) / vs;
    ScriptedPrompts prompts;
    ClimateLookup(s.Climate, s.Input, s.Rules, s.Solver, s.State.ClimateTime, prompts);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
    s.Solver.TimeStep = 1e5;
    MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run);
    MoistureStep(s.Rules, s.Solver);
    HeatStep(s.Solver);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(s.Solver.MoistureFlow[k], 0, 1e-20) << k;
        EXPECT_NEAR(s.Solver.HeatFlow[k], 0, 1e-12) << k;
        EXPECT_NEAR(s.Solver.Temperature[k], 10, 1e-9) << k;
    }
}

TEST(TransportStep, VapourIntoADryCellWarmsItInTheSameStep) {
    Session s(KeltraRules());
    ConstantClimate c;
    c.Tout = c.Tin = 10;
    c.vout = 0.008f;
    c.vin = 0;
    FreshDefault(s, c);
    FirstStep(s);
    EXPECT_GT(s.Solver.MoistureContent[1], 0);
    EXPECT_GT(s.Solver.Temperature[1], 10);
    EXPECT_EQ(s.Solver.Temperature[3], 10);
}

} // namespace
