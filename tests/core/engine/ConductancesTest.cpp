#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/Conductances.h"
#include "core/engine/Mesh.h"
#include "support/Fixtures.h"

namespace {

// The default construction with the air flow q [m/s] (AirFlowResistance 1e10 Pa s/m).
void DefaultWithFlow(Session& s, double q) {
    LoadDefaultCase(s);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    s.Solver.PressureDifference = q * s.Input.AirFlowResistance;
    UpdateConductances(s.Input, s.Solver);
}

TEST(Conductances, DefaultWithoutAirFlow) {
    Session s(KeltraRules());
    DefaultWithFlow(s, 0);
    const TSolverState& st = s.Solver;
    EXPECT_EQ(st.AirFlow, 0);
    EXPECT_EQ(st.AirHeatFlow, 0);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(st.HeatConductance[k], 3.45, 1e-12);
        EXPECT_NEAR(st.VapourConductance[k], 0.00183, 1e-15);
    }
    EXPECT_NEAR(st.HeatConductance[0], 25, 1e-12);
    EXPECT_NEAR(st.HeatConductance[6], 7.692307692308, 1e-12);
    EXPECT_NEAR(st.HeatLink[0], 3.0316, 5e-5);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(st.HeatLink[i], 1.725, 1e-12);
    EXPECT_NEAR(st.HeatLink[5], 2.3818, 5e-5);
    EXPECT_NEAR(st.VapourConductance[0], 0.016666670, 1e-12);
    EXPECT_NEAR(st.VapourConductance[6], 0.0027777778, 5e-11);
    // Two half conductances in series.
    EXPECT_NEAR(st.VapourLink[0], 1 / (1 / 0.016666670 + 1 / 0.00183), 1e-15);
    EXPECT_NEAR(st.OutdoorRadiationShare, 3.45 / 28.45, 1e-12);
    EXPECT_NEAR(st.OutdoorRadiationShare, 0.12127, 5e-6);
    EXPECT_NEAR(st.IndoorRadiationShare, 0.30963, 5e-6);
}

TEST(Conductances, OutdoorSurfaceTakesItsShareOfRadiation) {
    Session s(KeltraRules());
    DefaultWithFlow(s, 0);
    TSolverState& st = s.Solver;
    for (int i = 0; i <= 6; ++i)
        st.Temperature[i] = 0;
    st.OutdoorTemperature = st.IndoorTemperature = 0;
    st.OutdoorRadiation = 400;
    EXPECT_NEAR(LeftFaceTemperature(st, 1), 400 / 28.45, 1e-12);
    EXPECT_NEAR(LeftFaceTemperature(st, 1), 14.06, 5e-3);
}

TEST(Conductances, AirFlowFromOutdoors) {
    Session s(KeltraRules());
    DefaultWithFlow(s, 1e-4);
    const TSolverState& st = s.Solver;
    EXPECT_NEAR(st.AirHeatFlow, 0.129, 1e-15);
    EXPECT_NEAR(st.HeatConductance[1], 0.129 / (std::exp(0.129 * 0.01 / 0.0345) - 1), 1e-12);
    EXPECT_NEAR(st.HeatConductance[1], 3.3859, 5e-5);
    EXPECT_NEAR(st.HeatConductance[0], 24.9356, 5e-5);
    EXPECT_NEAR(st.VapourConductance[1], 1e-4 / (std::exp(1e-4 * 0.01 / 1.83e-5) - 1), 1e-15);
    EXPECT_NEAR(st.VapourConductance[1], 0.0017805, 5e-8);
    // Links and shares with the through-flow.
    const auto& K = st.HeatConductance;
    EXPECT_DOUBLE_EQ(st.HeatLink[2], K[2] * K[3] / (K[2] + K[3] + 0.129));
    EXPECT_DOUBLE_EQ(st.OutdoorRadiationShare, (K[1] + 0.129) / (K[0] + K[1] + 0.129));
    EXPECT_DOUBLE_EQ(st.IndoorRadiationShare, K[5] / (K[5] + K[6] + 0.129));
    const auto& Kv = st.VapourConductance;
    EXPECT_DOUBLE_EQ(st.VapourLink[5], Kv[5] * Kv[6] / (Kv[5] + Kv[6] + 1e-4));
}

TEST(Conductances, AirFlowFromIndoorsLeavesTheIndoorFilmDiffusive) {
    Session s(KeltraRules());
    DefaultWithFlow(s, -1e-4);
    const TSolverState& st = s.Solver;
    EXPECT_EQ(st.VapourConductance[6], s.Input.FilmDvIn / s.Input.FilmThicknessIn);
    EXPECT_NEAR(st.VapourConductance[6], 0.0027777778, 5e-11);
    EXPECT_GT(st.VapourConductance[0], s.Input.FilmDvOut / s.Input.FilmThicknessOut);
    EXPECT_GT(st.HeatConductance[1], 3.45); // against the flow the conductance grows
}

TEST(Conductances, PecletLimitOfTheCells) {
    // 0.02 m cells, Dv 1.83e-5 m2/s: the Peclet number of a cell is 0.02 q / 1.83e-5. At
    // q = 0.0549 m/s it computes as 59.99999999999999, so the exponential form still applies.
    const struct {
        const char* name;
        double q;
        bool diffusive;
    } rows[] = {{"just below 60", 0.0549, false}, {"above 60", 0.055, true}, {"far above", 1.0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(KeltraRules());
        DefaultWithFlow(s, r.q);
        const double diffusive = 2 * 1.83e-5 / 0.02;
        const double kv = s.Solver.VapourConductance[3];
        if (r.diffusive) {
            EXPECT_EQ(kv, diffusive);
        } else {
            EXPECT_NEAR(kv, r.q / (std::exp(0.5 * 0.02 / (1.83e-5 / r.q)) - 1), 1e-18);
        }
    }
}

TEST(Conductances, ElementWithoutMeasurableFlow) {
    EXPECT_EQ(ElementHeatConductance(0.01, 0.0345, 1e-31), 0.0345 / 0.01);
    EXPECT_EQ(ElementHeatConductance(0.01, 0.0345, -1e-30), 0.0345 / 0.01);
    // Just above the test the exponential form must not break down: exp(x) - 1 would be 0
    // for such tiny x and the conductance infinite.
    for (double a : {1e-29, 1e-20, -1e-18, 1e-12}) {
        SCOPED_TRACE(a);
        EXPECT_NEAR(ElementHeatConductance(0.01, 0.0345, a), 3.45, 1e-9);
    }
}

TEST(Conductances, TinyPressureDifferenceKeepsEveryValueFinite) {
    Session s(KeltraRules());
    DefaultWithFlow(s, 1e-23); // a = 1.29e-20 W/(m2 K)
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(std::isfinite(s.Solver.HeatConductance[i])) << i;
    const double links[] = {3.0316, 1.725, 1.725, 1.725, 1.725, 2.3818};
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(s.Solver.HeatLink[i], links[i], 5e-5) << i;
}

TEST(Conductances, FaceValuesWeightTheUpwindNode) {
    Session s(KeltraRules());
    DefaultWithFlow(s, 1e-4);
    TSolverState& st = s.Solver;
    for (int k = 1; k <= 5; ++k) {
        st.Temperature[k] = 10 + k;
        st.VapourContent[k] = 0.001 * k;
    }
    const auto& K = st.HeatConductance;
    const auto& T = st.Temperature;
    const double a = st.AirHeatFlow;
    EXPECT_DOUBLE_EQ(LeftFaceTemperature(st, 3), (K[3] * T[3] + K[2] * T[2] + a * T[2]) / (K[3] + K[2] + a));
    EXPECT_EQ(RightFaceTemperature(st, 2), LeftFaceTemperature(st, 3));
    EXPECT_DOUBLE_EQ(RightFaceTemperature(st, 5),
                     (K[5] * T[5] + st.IndoorRadiation + K[6] * st.IndoorTemperature + a * T[5]) /
                         (K[5] + K[6] + a));
    const auto& Kv = st.VapourConductance;
    const auto& V = st.VapourContent;
    const double q = st.AirFlow;
    EXPECT_DOUBLE_EQ(LeftFaceVapourContent(st, 1),
                     (Kv[1] * V[1] + Kv[0] * st.OutdoorVapourContent + q * st.OutdoorVapourContent) /
                         (Kv[1] + Kv[0] + q));
    EXPECT_DOUBLE_EQ(RightFaceVapourContent(st, 5),
                     (Kv[5] * V[5] + Kv[6] * st.IndoorVapourContent + q * V[5]) / (Kv[5] + Kv[6] + q));
    EXPECT_EQ(RightFaceVapourContent(st, 4), LeftFaceVapourContent(st, 5));
}

} // namespace
