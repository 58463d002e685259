#include <gtest/gtest.h>

#include "core/app/PrintOutStatistics.h"
#include "core/engine/Mesh.h"
#include "support/Fixtures.h"

namespace {

// Three layers of 0.1 m: two cells, none, two cells; sorption w1 = 10, w2 = 100 kg/m3 at 50 %,
// so w = 73 kg/m3 is 85 % RH and w = 40 kg/m3 about 66.7 %.
struct ThreeLayers {
    ThreeLayers() : s(KeltraRules()) {
        LoadDefaultCase(s);
        s.Input.NumLayers = 3;
        for (int j = 1; j <= 3; ++j) {
            TLayer& l = s.Input.Layer[j];
            l = s.Input.Layer[1];
            l.Length = 0.1;
            l.Cells = j == 2 ? 0 : 2;
            l.W1 = 10;
            l.W2 = 100;
            l.Phi = 50;
            l.Wstart = 0;
        }
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    }
    // Cells 1, 2 (layer 1) and 3, 4 (layer 3).
    void Set(double w1, double w2, double w3, double w4, double T12, double T34) {
        const double w[] = {w1, w2, w3, w4};
        for (int k = 1; k <= 4; ++k) {
            s.Solver.MoistureContent[k] = w[k - 1];
            s.Solver.Temperature[k] = k <= 2 ? T12 : T34;
        }
    }
    Session s;
};

TEST(PrintOutStatistics, LayersAndWallOverPrintOuts) {
    ThreeLayers c;
    PrintOutStatistics stats;
    stats.Start(c.s.Solver, 3);
    // Layer 1 humid and warm for the first two print-outs, then drier; layer 3 humid but frozen.
    const struct { double time, w1; } printOuts[] = {{0, 73}, {3600, 73}, {7200, 40}, {10800, 40}};
    for (const auto& p : printOuts) {
        c.Set(p.w1, 0, 73, 73, 5, -1);
        stats.Observe(c.s.Solver, p.time);
    }
    c.Set(1, 1, 1, 1, 5, 5);
    stats.Finish(c.s.Solver);

    const auto& layers = stats.Layers();
    ASSERT_EQ(layers.size(), 3u);
    ASSERT_TRUE(layers[0] && layers[2]);
    EXPECT_FALSE(layers[1]) << "a layer without cells has no statistics";
    EXPECT_NEAR(layers[0]->MaxRH, 85, 1e-9);
    EXPECT_NEAR(layers[0]->MaxMoisture, 36.5, 1e-12); // the mean of 73 and 0
    EXPECT_DOUBLE_EQ(layers[0]->WetHours, 2);         // 0..3600 and 3600..7200
    EXPECT_NEAR(layers[2]->MaxRH, 85, 1e-9);
    EXPECT_NEAR(layers[2]->MaxMoisture, 73, 1e-12);
    EXPECT_DOUBLE_EQ(layers[2]->WetHours, 0) << "below 0 C nothing grows";

    EXPECT_DOUBLE_EQ(stats.WaterAtStart(), 0);
    EXPECT_NEAR(stats.MaxWater(), 0.05 * 73 + 0.1 * 73, 1e-12);
    EXPECT_NEAR(stats.WaterAtEnd(), 0.2, 1e-12);
}

TEST(PrintOutStatistics, WetFromEightyPercentAndAboveZero) {
    // 80 % is wet, just below is not; 0 C is not warm enough.
    const struct {
        const char* name;
        double w, T, hours;
    } rows[] = {
        {"85 % at 5 C", 73, 5, 1},
        {"80 % at 5 C", 64.000001, 5, 1},
        {"79.9 % at 5 C", 63.8, 5, 0},
        {"85 % at 0 C", 73, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ThreeLayers c;
        PrintOutStatistics stats;
        stats.Start(c.s.Solver, 3);
        c.Set(r.w, r.w, 0, 0, r.T, r.T);
        stats.Observe(c.s.Solver, 0);
        stats.Observe(c.s.Solver, 3600);
        EXPECT_DOUBLE_EQ(stats.Layers()[0]->WetHours, r.hours);
    }
}

} // namespace
