#include <gtest/gtest.h>

#include <cmath>

#include "core/app/ProfileChartData.h"
#include "core/engine/Mesh.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"

TEST(ProfileChartData, TitleRoundsDaysAndHoursHalfToEven) {
    const struct {
        double t;
        const char* title;
    } rows[] = {
        {0, "t=0 days  (0 h)"},       {90000, "t=1 days  (25 h)"},      {129600, "t=2 days  (36 h)"},
        {216000, "t=2 days  (60 h)"}, {6048000, "t=70 days  (1680 h)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_EQ(ProfileChartTitle(r.t), r.title);
    }
}

TEST(ProfileChartData, CurvesAndAxisTitlesFollowTheChoice) {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = 2;
    s.Input.Layer[2].Length = 0.05;
    s.Input.Layer[2].Cells = 3;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    const int n = s.Solver.CellCount;
    ASSERT_EQ(n, 8);
    s.State.SimulationTime = 90000;

    const struct {
        const char* name;
        ProfileCurveChoice choice;
        const char* left;
        const char* right;
    } rows[] = {
        {"all three", {true, true, true}, "Temperatures (°C)      v (g/m³)", "RH (%)"},
        {"temperatures only", {true, false, false}, "Temperatures (°C)", ""},
        {"vapour content only", {false, false, true}, "      v (g/m³)", ""},
        {"none", {false, false, false}, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const ProfileChartData d = BuildProfileChart(s, r.choice);
        EXPECT_EQ(d.Title, "t=1 days  (25 h)");
        EXPECT_EQ(d.LeftAxisTitle, r.left);
        EXPECT_EQ(d.RightAxisTitle, r.right);
        EXPECT_EQ(d.TemperatureVisible, r.choice.Temperatures);
        EXPECT_EQ(d.RHVisible, r.choice.RH);
        EXPECT_EQ(d.VapourVisible, r.choice.Vapour);
        for (const auto* curve : {&d.Temperature, &d.RH, &d.Vapour}) {
            if (curve->empty()) continue;
            ASSERT_EQ(curve->size(), static_cast<size_t>(n + 2));
            EXPECT_EQ(curve->front().X, 0.0);
            EXPECT_NEAR(curve->back().X, 0.15, 1e-12);
        }
        EXPECT_EQ(d.Temperature.size(), r.choice.Temperatures ? n + 2u : 0u);
        EXPECT_EQ(d.RH.size(), r.choice.RH ? n + 2u : 0u);
        EXPECT_EQ(d.Vapour.size(), r.choice.Vapour ? n + 2u : 0u);
    }

    // The cell values as held: temperatures in C, vapour contents in g/m3.
    const ProfileChartData d = BuildProfileChart(s, {});
    EXPECT_EQ(d.Temperature[1].Y, s.Solver.Temperature[1]);
    EXPECT_EQ(d.Temperature[1].X, s.Solver.NodePosition[1]);
    EXPECT_EQ(d.Vapour[3].Y, 1000 * s.Solver.VapourContent[3]);
}

TEST(ProfileChartData, NoCurvesBeforeAMeshExists) {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    const ProfileChartData d = BuildProfileChart(s, {});
    EXPECT_TRUE(d.Temperature.empty());
    EXPECT_TRUE(d.RH.empty());
    EXPECT_TRUE(d.Vapour.empty());
    EXPECT_EQ(d.LeftAxisTitle, "Temperatures (°C)      v (g/m³)");
}

TEST(ProfileChartData, LayerAndMeshLinesStandAtTheRunningSums) {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = 2;
    s.Input.Layer[1].Cells = 2;
    s.Input.Layer[2].Length = 0.2;
    s.Input.Layer[2].Cells = 1;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    const auto layers = LayerLinePositions(s.Input);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0], 0.0);
    EXPECT_NEAR(layers[1], 0.1, 1e-15);
    EXPECT_NEAR(layers[2], 0.3, 1e-15);
    const auto mesh = MeshLinePositions(s.Solver);
    ASSERT_EQ(mesh.size(), 4u);
    EXPECT_NEAR(mesh[1], 0.05, 1e-15);
    EXPECT_NEAR(mesh[3], 0.3, 1e-15);
}

TEST(ProfileChartData, LinesOnThePlotAreaEdgesAreNotDrawn) {
    // Axis 0..0.3 m over the pixel columns 100..400: 0 and 0.3 fall on the edges.
    const auto columns = LinePixelColumns({0.0, 0.1, 0.3, 0.35}, 0.0, 0.3, 100, 400);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_NEAR(columns[0], 200, 1e-9);
    // Zoomed in so that 0 lies inside.
    EXPECT_EQ(LinePixelColumns({0.0}, -0.1, 0.3, 100, 500).size(), 1u);
    EXPECT_TRUE(LinePixelColumns({0.1}, 0.0, 0.0, 100, 400).empty());
    // A running sum that misses the edge by a rounding error still lies on it.
    EXPECT_TRUE(LinePixelColumns({0.3 - 1e-15}, 0.0, 0.3, 100.4, 400.2).empty());
}

TEST(ProfileChartData, LegendValuesShareTheirDecimals) {
    const struct {
        const char* name;
        std::vector<ChartPoint> points;
        std::vector<std::string> texts;
    } rows[] = {
        {"temperatures",
         {{0, 9.43251}, {0, 10.0}, {0, -0.25}, {0, 16.9037}, {0, -0.0001}},
         {"9.43", "10.00", "-0.25", "16.90", "0.00"}},
        {"vapour contents", {{0, 6.54321}, {0, 4.0}, {0, 0.0004}}, {"6.543", "4.000", "0.000"}},
        {"RH above 100 at a surface", {{0, 100.4}, {0, 85.26}}, {"100.4", "85.3"}},
        {"large values", {{0, 1234.6}, {0, 7}}, {"1235", "7"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LegendValueTexts(r.points), r.texts);
    }
}

TEST(ProfileChartData, TickStepGivesFiveToTenLabels) {
    const struct {
        const char* name;
        double span, step;
        int decimals;
    } rows[] = {
        {"two layers of 0.15 m", 0.15, 0.02, 2},
        {"a 12 mm board", 0.012, 0.002, 3},
        {"a thin film and a board", 0.0202, 0.0025, 4},
        {"a 1 m wall", 1.0, 0.2, 1},
        {"a 4 mm sheet", 0.004, 0.0005, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_DOUBLE_EQ(AxisTickStep(r.span), r.step);
        EXPECT_EQ(TickDecimals(AxisTickStep(r.span)), r.decimals);
    }
    for (double span = 0.0005; span < 50; span *= 1.07) {
        SCOPED_TRACE(span);
        const double step = AxisTickStep(span);
        const int ticks = static_cast<int>(std::floor(span / step + 1e-9)) + 1;
        EXPECT_GE(ticks, 5);
        EXPECT_LE(ticks, 10);
    }
}
