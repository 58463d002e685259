#include <gtest/gtest.h>

#include "support/Fixtures.h"

namespace {
void ExpectLayer(const TLayer& l, double length, int cells, double lambda, double capacity, double dv) {
    EXPECT_EQ(l.Length, length);
    EXPECT_EQ(l.Cells, cells);
    EXPECT_EQ(l.Lambda, lambda);
    EXPECT_EQ(l.Capacity, capacity);
    EXPECT_EQ(l.Tstart, 10);
    EXPECT_EQ(l.Dv, dv);
    EXPECT_EQ(l.Phi, 50);
    EXPECT_EQ(l.W1, 0.5);
    EXPECT_EQ(l.W2, 1.0);
    EXPECT_EQ(l.Wstart, 0);
    EXPECT_EQ(l.MaterialName.MaterialIndex, -1);
    EXPECT_EQ(l.MaterialName.Text, "none");
}
} // namespace

TEST(Defaults, KeltraStartUp) {
    Session s(KeltraRules());
    s.State.ShowChartEnabled = true;
    s.State.RestartPending = false;
    SetDefaults(s.Input, s.State, s.Rules);
    const TInputData& in = s.Input;
    EXPECT_EQ(in.OutputName, "DEFAULT");
    EXPECT_EQ(in.ClimateFileName, "CANADA.CLI");
    EXPECT_EQ(in.Starttime, 0);
    EXPECT_EQ(in.Stoptime, 6048000);
    EXPECT_EQ(in.Startprinttime, 0);
    EXPECT_EQ(in.Printinterval, 604800);
    EXPECT_EQ(in.NumLayers, 1);
    for (int j = 1; j <= MaxLayers; ++j) {
        SCOPED_TRACE(j); // raising the layer count brings back the same defaults
        ExpectLayer(in.Layer[j], 0.1, 5, 0.0345, 1000000, 1.83e-5);
    }
    // The films are the surface resistances 0.04 / 0.13 m2K/W and 60 / 360 s/m.
    EXPECT_NEAR(in.FilmThicknessOut / in.FilmLambdaOut, 0.04, 1e-12);
    EXPECT_NEAR(in.FilmThicknessIn / in.FilmLambdaIn, 0.13, 1e-12);
    EXPECT_NEAR(in.FilmThicknessOut / in.FilmDvOut, 60, 1e-4);
    EXPECT_NEAR(in.FilmThicknessIn / in.FilmDvIn, 360, 1e-4);
    EXPECT_EQ(in.ReferenceTemperature, 20);
    EXPECT_EQ(in.SunAbsorptionOut, 0.8);
    EXPECT_EQ(in.SunAbsorptionIn, 0.001);
    EXPECT_EQ(in.AirFlowResistance, 1e10);
    EXPECT_FALSE(in.UseAnnualCyclicClimate);
    EXPECT_EQ(in.MoistureSupply, 0.004);
    EXPECT_TRUE(s.State.RestartPending);
    EXPECT_FALSE(s.State.ShowChartEnabled);
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_TRUE(s.State.ShowMaxRH);
}

TEST(Defaults, NewKeepsFixedSupplyFlagAndStateAroundTheData) {
    SessionCase c;
    Session& s = c.s;
    s.Input.UseFixedMoistureSupply = true;
    s.Input.MoistureSupply = 0.01;
    s.State.DataSaved = false;
    s.State.InputChangedSinceRun = true;
    s.State.CurrentFileName = "/x/WALL.DAT";
    s.State.SimulationTime = 3600;
    SetDefaults(s.Input, s.State, s.Rules);
    EXPECT_TRUE(s.Input.UseFixedMoistureSupply);
    EXPECT_EQ(s.Input.MoistureSupply, 0.004);
    EXPECT_FALSE(s.State.DataSaved);
    EXPECT_TRUE(s.State.InputChangedSinceRun);
    EXPECT_EQ(s.State.CurrentFileName, "/x/WALL.DAT");
    EXPECT_EQ(s.State.SimulationTime, 3600);
    EXPECT_EQ(s.State.ProgramDirectory, c.dir.Path().string() + "/");

    s.Input.Starttime = 7200;
    ResetSimulationClock(s.Input, s.State);
    EXPECT_EQ(s.State.SimulationTime, 7200);
    EXPECT_EQ(s.State.ClimateTime, 7200); // the 1e-30 s is lost in rounding
    s.Input.Starttime = 0;
    ResetSimulationClock(s.Input, s.State);
    EXPECT_EQ(s.State.ClimateTime, 1e-30);
}

TEST(Defaults, Classic) {
    Session s(OstrumRules());
    SetDefaults(s.Input, s.State, s.Rules);
    const TInputData& in = s.Input;
    ExpectLayer(in.Layer[1], 0.1, 5, 0.0345, 16800, 1.83e-5);
    for (int j = 2; j <= MaxLayers; ++j) {
        SCOPED_TRACE(j);
        ExpectLayer(in.Layer[j], 0.1, 1, 0.04, 10000, 1e-5);
    }
    EXPECT_EQ(in.FilmThicknessOut, 0.0012);
    EXPECT_EQ(in.FilmThicknessIn, 0.0038);
    EXPECT_EQ(in.FilmLambdaOut, 0.029);
    EXPECT_EQ(in.FilmLambdaIn, 0.029);
    EXPECT_EQ(in.FilmDvOut, 2.5e-5);
    EXPECT_EQ(in.FilmDvIn, 2.5e-5);
    EXPECT_EQ(in.SunAbsorptionOut, 1.0);
    EXPECT_EQ(in.SunAbsorptionIn, 1.0);
    EXPECT_EQ(in.Stoptime, 6048000);
    EXPECT_EQ(in.OutputName, "DEFAULT");
    EXPECT_TRUE(s.State.ShowChartEnabled); // never disabled in the classic edition
    EXPECT_TRUE(s.State.RestartPending);
}
