// At steady state the exponential scheme reproduces the exact profile of conduction (or
// diffusion) with through-flow in a layered wall, T(r) = Te + (Ti - Te) (e^(a r) - 1) /
// (e^(a R) - 1) with r the resistance from the outdoor air: a long run under a constant climate
// must land on it to round-off.
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/RunLoop.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

struct WallLayer {
    double length;
    int cells;
    double lambda, capacity, dv;
};

// A brick-like outer leaf, insulation, an inner board; default films.
const WallLayer Wall[] = {
    {0.02, 4, 0.5, 1.0e6, 1e-5},
    {0.05, 5, 0.04, 3.0e4, 2e-5},
    {0.0125, 2, 0.2, 8.0e5, 5e-6},
};
constexpr double AirFlowResistance = 1e6; // [Pa s/m]

void RunToSteadyState(Session& s, const ConstantClimate& climate, double q, double tstart) {
    constexpr double until = 5e6;
    LoadDefaultCase(s, climate, until);
    TInputData& in = s.Input;
    in.NumLayers = 3;
    for (int j = 1; j <= 3; ++j) {
        const WallLayer& l = Wall[j - 1];
        TLayer& layer = in.Layer[j];
        layer.Length = l.length;
        layer.Cells = l.cells;
        layer.Lambda = l.lambda;
        layer.Capacity = l.capacity;
        layer.Dv = l.dv;
        layer.Tstart = tstart;
        layer.Wstart = 0;
    }
    in.AirFlowResistance = AirFlowResistance;
    in.Stoptime = until;
    in.Startprinttime = until;
    in.Printinterval = until;
    s.Climate.dP[1] = s.Climate.dP[2] = float(q * AirFlowResistance);

    TempDir dir;
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", "STEADY");
    ScriptedPrompts prompts;
    ASSERT_EQ(RunSimulation(s, files, prompts, RunViews{}), RunOutcome::Completed);
    EXPECT_TRUE(prompts.Messages.empty());
}

// Resistances [K m2/W or s/m] from the outdoor air to every cell centre, and the total.
struct Resistances {
    std::vector<double> toCentre; // index k = 1..N
    double total = 0;
};

Resistances Profile(const TInputData& in, bool vapour) {
    Resistances r;
    r.toCentre.push_back(0);
    double sum = vapour ? in.FilmThicknessOut / in.FilmDvOut : in.FilmThicknessOut / in.FilmLambdaOut;
    for (int j = 1; j <= in.NumLayers; ++j) {
        const TLayer& l = in.Layer[j];
        const double dx = l.Length / l.Cells;
        const double perMetre = 1 / (vapour ? l.Dv : l.Lambda);
        for (int c = 0; c < l.Cells; ++c) {
            r.toCentre.push_back(sum + dx / 2 * perMetre);
            sum += dx * perMetre;
        }
    }
    r.total = sum + (vapour ? in.FilmThicknessIn / in.FilmDvIn : in.FilmThicknessIn / in.FilmLambdaIn);
    return r;
}

double Exact(double outdoor, double indoor, double flow, double r, double total) {
    if (flow == 0) return outdoor + (indoor - outdoor) * r / total;
    return outdoor + (indoor - outdoor) * std::expm1(flow * r) / std::expm1(flow * total);
}

TEST(SteadyState, TemperatureProfileOfALayeredWall) {
    const struct {
        const char* name;
        double q; // [m/s]
    } rows[] = {{"no air flow", 0}, {"air flowing inwards", 1e-4}, {"air flowing outwards", -1e-4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConstantClimate c;
        c.Tout = -10;
        c.Tin = 20;
        c.vout = c.vin = 0; // dry: no latent heat
        Session s(KeltraRules());
        RunToSteadyState(s, c, row.q, 5);
        const double a = row.q * 1290;
        EXPECT_DOUBLE_EQ(s.Solver.AirHeatFlow, a);
        const Resistances r = Profile(s.Input, false);
        ASSERT_EQ(s.Solver.CellCount, 11);
        for (int k = 1; k <= 11; ++k)
            EXPECT_NEAR(s.Solver.Temperature[k], Exact(-10, 20, a, r.toCentre[k], r.total), 1e-11)
                << "cell " << k;
    }
}

TEST(SteadyState, VapourProfileOfAVapourOpenWall) {
    // Isothermal, RH well below 100 % everywhere; with flow from outdoors (towards the indoor
    // film, whose vapour conductance only follows the exponential form for inward flow).
    const struct {
        const char* name;
        double q;
    } rows[] = {{"diffusion only", 0}, {"air flowing inwards", 2e-5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConstantClimate c;
        c.Tout = c.Tin = 10;
        c.vout = 0.004f;
        c.vin = 0.006f;
        Session s(KeltraRules());
        RunToSteadyState(s, c, row.q, 10);
        const Resistances r = Profile(s.Input, true);
        for (int k = 1; k <= 11; ++k) {
            EXPECT_NEAR(s.Solver.VapourContent[k], Exact(0.004f, 0.006f, row.q, r.toCentre[k], r.total),
                        1e-15)
                << "cell " << k;
            EXPECT_NEAR(s.Solver.Temperature[k], 10, 1e-12) << "cell " << k;
        }
    }
}

} // namespace
