#include <gtest/gtest.h>

#include <vector>

#include "core/engine/Mesh.h"
#include "core/engine/Moisture.h"
#include "support/Fixtures.h"

namespace {

TEST(InitialiseSolver, DefaultDataSetBuildsFiveCells) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    const TSolverState& st = s.Solver;
    ASSERT_EQ(st.CellCount, 5);
    const double positions[] = {0, 0.01, 0.03, 0.05, 0.07, 0.09, 0.1};
    for (int i = 0; i <= 6; ++i)
        EXPECT_NEAR(st.NodePosition[i], positions[i], 1e-15) << "node " << i;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_DOUBLE_EQ(st.CellWidth[k], 0.02);
        EXPECT_DOUBLE_EQ(st.CellHeatCapacity[k], 20000);
        EXPECT_DOUBLE_EQ(st.CellPhi1[k], 0.5);
        EXPECT_EQ(st.Temperature[k], 10);
        EXPECT_EQ(st.MoistureContent[k], 0);
        EXPECT_EQ(st.LatentHeat[k], 0);
    }
    EXPECT_EQ(st.Temperature[0], 0);
    EXPECT_EQ(st.Temperature[6], 20);
    EXPECT_EQ(st.VapourContent[0], 0.004f);
    EXPECT_EQ(st.VapourContent[6], 0.008f);
    EXPECT_EQ(st.PreviousPressureDifference, -10000);
    EXPECT_EQ(st.AirHeatCapacity, 1290);
}

TEST(InitialiseSolver, LayersFollowOneAnother) {
    const struct {
        const char* name;
        double length1;
        int cells1;
        double length2;
        int cells2;
        std::vector<double> positions; // nodes 0..N+1
    } rows[] = {
        {"equal widths", 0.1, 2, 0.2, 4, {0, 0.025, 0.075, 0.125, 0.175, 0.225, 0.275, 0.3}},
        {"mid-point rule across the layer face", 0.1, 1, 0.3, 3, {0, 0.05, 0.15, 0.25, 0.35, 0.4}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(KeltraRules());
        LoadDefaultCase(s);
        s.Input.NumLayers = 2;
        s.Input.Layer[1].Length = r.length1;
        s.Input.Layer[1].Cells = r.cells1;
        s.Input.Layer[2].Length = r.length2;
        s.Input.Layer[2].Cells = r.cells2;
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
        ASSERT_EQ(s.Solver.CellCount, r.cells1 + r.cells2);
        for (std::size_t i = 0; i < r.positions.size(); ++i)
            EXPECT_NEAR(s.Solver.NodePosition[i], r.positions[i], 1e-15) << "node " << i;
    }
}

TEST(InitialiseSolver, FixedSupplyIsNotLimitedAtTheStart) {
    Session s(KeltraRules());
    ConstantClimate c;
    c.Tin = 5; // saturation about 0.0068 kg/m3
    c.vout = 0.006f;
    LoadDefaultCase(s, c);
    s.Input.UseFixedMoistureSupply = true;
    s.Input.MoistureSupply = 0.004;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    EXPECT_NEAR(s.Solver.IndoorVapourContent, 0.010, 1e-9);
    EXPECT_GT(s.Solver.IndoorVapourContent, SaturationVapourContent(SaturationCurve::TwoBranch, 5));
}

TEST(InitialiseSolver, SaturationSlopeAtTheWarmerAirInSinglePrecision) {
    Session s(KeltraRules());
    ConstantClimate c;
    c.Tout = -5;
    c.Tin = 20;
    LoadDefaultCase(s, c);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    const double slope = SaturationVapourContent(SaturationCurve::TwoBranch, 20) -
                         SaturationVapourContent(SaturationCurve::TwoBranch, 19);
    EXPECT_EQ(s.Solver.SaturationSlope, float(slope));
    EXPECT_NEAR(s.Solver.SaturationSlope, 0.00098389, 5e-9);
}

TEST(InitialiseSolver, AbsorbedRadiationOfRecordOne) {
    ConstantClimate c;
    c.Iout = 500;
    c.Iin = 40;
    const struct {
        const char* name;
        EditionRules rules;
        double out, in; // absorbed [W/m2]
    } rows[] = {
        {"keltra", KeltraRules(), 0.8 * 500, 0.3 * 40},
        {"classic, single-precision factors", OstrumRules(), double(0.8f) * 500, double(0.3f) * 40},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(r.rules);
        LoadDefaultCase(s, c);
        s.Input.SunAbsorptionOut = 0.8;
        s.Input.SunAbsorptionIn = 0.3;
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
        EXPECT_EQ(s.Solver.OutdoorRadiation, r.out);
        EXPECT_EQ(s.Solver.IndoorRadiation, r.in);
    }
}

TEST(InitialiseSolver, FreshStartSetsPointerAndClocksBack) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.Starttime = 3600;
    s.Solver.ClimatePointer = 17;
    s.State.SimulationTime = 99999;
    s.State.ClimateTime = 88888;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    EXPECT_EQ(s.Solver.ClimatePointer, 1);
    EXPECT_EQ(s.State.SimulationTime, 3600);
    EXPECT_EQ(s.State.ClimateTime, 3600 + 1e-30);

    s.Input.Starttime = 0;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    EXPECT_EQ(s.State.ClimateTime, 1e-30); // the offset survives only at 0
}

TEST(InitialiseSolver, NeverBuildsMoreCellsThanTheArraysHold) {
    // Only a hand-edited file brings such layers; the run checks refuse them, the mesh stays
    // inside its arrays all the same.
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.NumLayers = 3;
    s.Input.Layer[1].Cells = 0;
    s.Input.Layer[2].Cells = 90;
    s.Input.Layer[3].Cells = 90;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    EXPECT_EQ(s.Solver.CellCount, MaxCells);
    EXPECT_DOUBLE_EQ(s.Solver.CellWidth[1], 0.1 / 90);
}

TEST(LayerLastCells, TheMeshAndTheTableAgreeOnEveryCellsLayer) {
    // Layers without cells, and layers past the cell cap, hold no cell; the chart's cell-to-layer
    // lookup and the mesh give every cell the same layer.
    const struct {
        const char* name;
        std::vector<int> cells;
        std::vector<int> last; // LastCell[1..]
    } rows[] = {
        {"one layer", {5}, {5}},
        {"an empty layer between", {2, 0, 3}, {2, 2, 5}},
        {"the cap ends the third layer", {60, 30, 30, 5}, {60, 90, 100, 100}},
        {"negative cells count as none", {-4, 2}, {0, 2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(KeltraRules());
        LoadDefaultCase(s);
        s.Input.NumLayers = int(r.cells.size());
        for (std::size_t j = 0; j < r.cells.size(); ++j) {
            s.Input.Layer[j + 1] = s.Input.Layer[1];
            s.Input.Layer[j + 1].Cells = r.cells[j];
        }
        const LayerCellTable table = LayerLastCells(s.Input);
        for (std::size_t j = 0; j < r.last.size(); ++j)
            EXPECT_EQ(table[j + 1], r.last[j]) << "layer " << j + 1;
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
        EXPECT_EQ(s.Solver.LastCell, table);
        for (int k = 1; k <= s.Solver.CellCount; ++k)
            EXPECT_EQ(LayerOfCell(s.Input, k), s.Solver.CellLayer[k]) << "cell " << k;
        EXPECT_EQ(LayerOfCell(s.Input, s.Solver.CellCount + 1), 0);
        EXPECT_EQ(LayerOfCell(s.Input, 0), 0);
    }
}

} // namespace
