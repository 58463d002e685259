// The implicit solver against the exact solution of a slab, against the explicit solver on the
// end-to-end cases, its moisture books, and hostile but allowed input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "classic/core/OstrumRules.h"
#include "core/app/CaseRun.h"
#include "core/app/RunCommand.h"
#include "core/engine/Moisture.h"
#include "core/engine/RunLoop.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// What a print-out shows: the clock, the cell temperatures, the layers' mean moisture contents
// and the RH of those means.
struct PrintOut {
    double time = 0;
    std::vector<double> T, W, RH;
};

// Runs the prepared session into `dir` and collects every print-out.
RunOutcome Collect(Session& s, const TempDir& dir, std::vector<PrintOut>& prints, ScriptedPrompts& prompts) {
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", "RUN");
    RunViews views;
    views.PrintedOut = [&] {
        const TSolverState& st = s.Solver;
        PrintOut p;
        p.time = s.State.SimulationTime;
        for (int k = 1; k <= st.CellCount; ++k)
            p.T.push_back(st.Temperature[k]);
        for (int j = 1; j <= s.Input.NumLayers; ++j) {
            const double w = st.LayerMoistureIntegral[j] / st.IntegratedTime;
            p.W.push_back(w);
            p.RH.push_back(100 * LayerRelativeHumidity(st, j, w));
        }
        prints.push_back(p);
    };
    s.Run.StopRequested = false;
    s.Run.RunActive = true;
    const RunOutcome outcome = RunSimulation(s, files, prompts, views);
    files.Close();
    return outcome;
}

// ---- A homogeneous slab after a step change of both air temperatures ----

// 0.2 m, lambda 0.2 W/(m K), 1.2e6 J/(m3 K), films of 25 W/(m2 K) on both sides, dry, from
// 20 C in air of 0 C: theta / theta0 = sum C_n exp(-z_n^2 Fo) cos(z_n x / l) about the centre,
// with z tan z = Bi, C_n = 4 sin z_n / (2 z_n + sin 2 z_n), l the half thickness.
constexpr double Length = 0.2, Lambda = 0.2, Capacity = 1.2e6, Film = 25, T0 = 20;

double ExactSlab(double x, double t) {
    const double half = Length / 2;
    const double biot = Film * half / Lambda;
    const double fourier = Lambda / Capacity * t / (half * half);
    double sum = 0;
    for (int n = 0; n < 200; ++n) {
        // The root of z tan z = Bi in (n pi, n pi + pi / 2), by bisection.
        double lo = n * std::numbers::pi, hi = n * std::numbers::pi + std::numbers::pi / 2 - 1e-12;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (mid * std::tan(mid) < biot ? lo : hi) = mid;
        }
        const double z = (lo + hi) / 2;
        sum += 4 * std::sin(z) / (2 * z + std::sin(2 * z)) * std::exp(-z * z * fourier) *
               std::cos(z * (x - half) / half);
    }
    return T0 * sum;
}

struct SlabRun {
    std::vector<PrintOut> prints;
    double firstStep = 0; // the profiles run ahead of the clock by it
    std::vector<double> positions;
};

SlabRun RunSlab(SolverKind solver, double stepCap = 0) {
    ConstantClimate climate;
    climate.Tout = climate.Tin = 0;
    climate.vout = climate.vin = 0;
    Session s(KeltraRules());
    LoadDefaultCase(s, climate);
    TInputData& in = s.Input;
    TLayer& l = in.Layer[1];
    l.Length = Length;
    l.Cells = 20;
    l.Lambda = Lambda;
    l.Capacity = Capacity;
    l.Tstart = T0;
    l.Wstart = 0;
    in.FilmThicknessOut = in.FilmThicknessIn = 1e-3;
    in.FilmLambdaOut = in.FilmLambdaIn = Film * 1e-3;
    in.Startprinttime = in.Printinterval = 86400;
    in.Stoptime = 4 * 86400 + 3600;
    s.State.Solver = solver;
    s.Solver.Implicit.StepCap = stepCap;
    TempDir dir;
    ScriptedPrompts prompts;
    SlabRun run;
    EXPECT_EQ(Collect(s, dir, run.prints, prompts), RunOutcome::Completed);
    run.prints.pop_back(); // the final print-out, after the stop time
    run.firstStep = s.Solver.Implicit.FirstStep;
    for (int k = 1; k <= s.Solver.CellCount; ++k)
        run.positions.push_back(s.Solver.NodePosition[k]);
    return run;
}

// Largest difference over the four daily print-outs and all cells.
double LargestDifference(const SlabRun& a, const std::function<double(int print, int cell)>& other) {
    double largest = 0;
    for (std::size_t p = 0; p < a.prints.size(); ++p)
        for (std::size_t k = 0; k < a.prints[p].T.size(); ++k)
            largest = std::max(largest, std::fabs(a.prints[p].T[k] - other(int(p), int(k))));
    return largest;
}

TEST(ImplicitSolver, SlabErrorIsNoLargerThanTheExplicitAndFallsAsTheSquareOfTheStep) {
    const SlabRun implicitRun = RunSlab(SolverKind::Implicit);
    const SlabRun explicitRun = RunSlab(SolverKind::Explicit);
    ASSERT_EQ(implicitRun.prints.size(), 4u);
    ASSERT_EQ(explicitRun.prints.size(), 4u);
    // Both runs' profiles are ahead of the clock by the same first step.
    const auto exact = [&](const SlabRun& r) {
        return [&r](int p, int k) {
            return ExactSlab(r.positions[std::size_t(k)], r.prints[std::size_t(p)].time + r.firstStep);
        };
    };
    const double implicitError = LargestDifference(implicitRun, exact(implicitRun));
    const double explicitError = LargestDifference(explicitRun, exact(implicitRun));
    RecordProperty("implicit_error_K", std::to_string(implicitError));
    RecordProperty("explicit_error_K", std::to_string(explicitError));
    EXPECT_LE(implicitError, explicitError);
    EXPECT_LT(implicitError, 0.05);

    // The time error alone, against the same mesh with 1/64 of the step: halving the step
    // quarters it (second order).
    const SlabRun reference = RunSlab(SolverKind::Implicit, 3600.0 / 64);
    std::vector<double> errors;
    for (double cap : {3600.0, 1800.0, 900.0}) {
        const SlabRun r = RunSlab(SolverKind::Implicit, cap);
        errors.push_back(LargestDifference(
            r, [&](int p, int k) { return reference.prints[std::size_t(p)].T[std::size_t(k)]; }));
    }
    for (std::size_t i = 0; i + 1 < errors.size(); ++i) {
        SCOPED_TRACE(i);
        const double order = std::log2(errors[i] / errors[i + 1]);
        RecordProperty("order_" + std::to_string(i), std::to_string(order));
        EXPECT_GT(order, 1.7);
        EXPECT_LT(order, 2.5);
    }
}

// ---- The end-to-end cases: implicit against explicit ----

// A case of tests/data/cases opened and prepared as keltra-batch does.
bool PrepareTestCase(Session& s, const TempDir& dir, const std::string& name, ScriptedPrompts& prompts) {
    const fs::path source = fs::path(KELTRA_TEST_DATA) / "cases" / name;
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
    s.State.ProgramDirectory = dir.Path().string() + "/";
    s.State.InputFolder = s.State.OutputFolder = s.State.ProgramDirectory;
    return OpenCase(s, dir.File("CASE.DAT"), prompts) && PrepareRun(s, prompts);
}

struct CaseRun {
    RunOutcome outcome = RunOutcome::Completed;
    std::vector<PrintOut> prints;
};

CaseRun RunCaseWith(const std::string& name, const EditionRules& rules, SolverKind solver, bool stopAtRH100,
                    double stepCap = 0) {
    Session s(rules);
    TempDir dir;
    ScriptedPrompts prompts;
    CaseRun run;
    EXPECT_TRUE(PrepareTestCase(s, dir, name, prompts)) << name;
    s.State.Solver = solver;
    s.State.StopAtRH100 = stopAtRH100;
    s.Solver.Implicit.StepCap = stepCap;
    run.outcome = Collect(s, dir, run.prints, prompts);
    return run;
}

// Agreement of one value: temperatures within 0.3 K, RH within 2 percentage points, moisture
// contents within 2 % or 0.01 kg/m3.
bool Agrees(char kind, double a, double b) {
    if (kind == 'T') return std::fabs(a - b) <= 0.3;
    if (kind == 'R') return std::fabs(a - b) <= 2;
    return std::fabs(a - b) <= 0.01 || std::fabs(a - b) <= 0.02 * std::fabs(a);
}

TEST(ImplicitSolver, AgreesWithTheExplicitOnEveryEndToEndCaseOrIsNearerTheTruth) {
    const struct {
        const char* name;
        EditionRules rules;
        bool stopAtRH100;
    } cases[] = {
        {"default-days", KeltraRules(), false}, {"airflow-layers", KeltraRules(), false},
        {"annual-cycle", KeltraRules(), false}, {"wet-stop", KeltraRules(), true},
        {"classic", OstrumRules(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CaseRun ex = RunCaseWith(c.name, c.rules, SolverKind::Explicit, c.stopAtRH100);
        const CaseRun im = RunCaseWith(c.name, c.rules, SolverKind::Implicit, c.stopAtRH100);
        ASSERT_EQ(im.outcome, ex.outcome);
        // A stop at RH 100 % ends the implicit run after the step that reached it: its last
        // print-out comes at another time.
        const std::size_t lines = c.stopAtRH100 ? ex.prints.size() - 1 : ex.prints.size();
        ASSERT_EQ(im.prints.size(), ex.prints.size());
        std::vector<PrintOut> truth; // the implicit run in one-minute pieces, when needed
        int disagreements = 0;
        for (std::size_t p = 0; p < lines; ++p) {
            ASSERT_EQ(im.prints[p].time, ex.prints[p].time);
            const auto check = [&](char kind, const std::vector<double>& a, const std::vector<double>& b,
                                   std::vector<double> PrintOut::*field) {
                for (std::size_t i = 0; i < a.size(); ++i) {
                    if (Agrees(kind, a[i], b[i])) continue;
                    // Which one is nearer the truth?
                    if (truth.empty())
                        truth = RunCaseWith(c.name, c.rules, SolverKind::Implicit, c.stopAtRH100, 60).prints;
                    const double reference = (truth[p].*field)[i];
                    ++disagreements;
                    EXPECT_LT(std::fabs(b[i] - reference), std::fabs(a[i] - reference))
                        << kind << " print-out " << p + 1 << " index " << i << ": explicit " << a[i]
                        << ", implicit " << b[i] << ", finer implicit " << reference;
                }
            };
            check('T', ex.prints[p].T, im.prints[p].T, &PrintOut::T);
            check('W', ex.prints[p].W, im.prints[p].W, &PrintOut::W);
            check('R', ex.prints[p].RH, im.prints[p].RH, &PrintOut::RH);
        }
        RecordProperty(std::string(c.name) + "_disagreements", disagreements);
    }
}

// ---- Moisture books and hostile input ----

double HeldMoisture(const TSolverState& st) {
    double sum = 0;
    for (int k = 1; k <= st.CellCount; ++k)
        sum += st.MoistureContent[k] * st.CellWidth[k];
    return sum;
}

TEST(ImplicitSolver, MoistureIsConservedAndNeverNegative) {
    // Condensation in a cold outer layer, a dry inner layer drying out further, air flowing
    // in both directions.
    const struct {
        const char* name;
        float dP;
        float vin;
    } rows[] = {{"no air flow", 0, 0.012f}, {"air inwards", 20, 0.012f}, {"air outwards", -20, 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConstantClimate climate;
        climate.Tout = -10;
        climate.vout = 0.001f;
        climate.vin = row.vin;
        climate.dP = row.dP;
        Session s(KeltraRules());
        LoadDefaultCase(s, climate);
        s.Input.Layer[1].Wstart = 0.01;
        s.Input.AirFlowResistance = 1e6;
        s.Input.Stoptime = 20 * 86400;
        s.State.Solver = SolverKind::Implicit;
        const double initial = 0.01 * s.Input.Layer[1].Length;
        TempDir dir;
        ScriptedPrompts prompts;
        std::vector<PrintOut> prints;
        ASSERT_EQ(Collect(s, dir, prints, prompts), RunOutcome::Completed);
        const ImplicitState& im = s.Solver.Implicit;
        const double held = HeldMoisture(s.Solver);
        EXPECT_NEAR(held - initial, im.MoistureExchange + im.ClippedMoisture, 1e-9 * (1 + std::fabs(held)));
        EXPECT_LT(im.ClippedMoisture, 1e-9);
        for (int k = 1; k <= s.Solver.CellCount; ++k)
            EXPECT_GE(s.Solver.MoistureContent[k], 0);
        char error[32];
        std::snprintf(error, sizeof error, "%.3e", held - initial - im.MoistureExchange - im.ClippedMoisture);
        RecordProperty(std::string(row.name) + "_mass_error_kg_m2", error);
        std::snprintf(error, sizeof error, "%.3e", held);
        RecordProperty(std::string(row.name) + "_held_kg_m2", error);
    }
}

TEST(ImplicitSolver, HostileButAllowedInputCompletesOrSaysSoAndWritesNoNaN) {
    const struct {
        const char* name;
        float dP, vout, vin, Tout;
        double resistance, wstart;
    } rows[] = {
        {"strong flow inwards", 2000, 0.004f, 0.015f, -20, 1000, 0.3},
        {"strong flow outwards", -2000, 0.004f, 0.015f, -20, 1000, 0.3},
        {"saturation at both sides", 0, 0.05f, 0.05f, 5, 1e10, 0.9},
        {"dry cells in dry air", 0, 0, 0, 10, 1e10, 0},
        {"free water far above W2", 50, 0.02f, 0.02f, -5, 1e5, 500},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConstantClimate climate;
        climate.Tout = row.Tout;
        climate.vout = row.vout;
        climate.vin = row.vin;
        climate.dP = row.dP;
        climate.Iout = 600;
        Session s(KeltraRules());
        LoadDefaultCase(s, climate);
        s.Input.Layer[1].Wstart = row.wstart;
        s.Input.AirFlowResistance = row.resistance;
        s.Input.Stoptime = 10 * 86400;
        s.Input.Printinterval = 86400;
        s.State.Solver = SolverKind::Implicit;
        TempDir dir;
        ScriptedPrompts prompts;
        std::vector<PrintOut> prints;
        const RunOutcome outcome = Collect(s, dir, prints, prompts);
        EXPECT_TRUE(outcome == RunOutcome::Completed || outcome == RunOutcome::CalculationUnstable);
        RecordProperty(row.name, outcome == RunOutcome::Completed ? "completed" : "unstable");
        if (outcome == RunOutcome::CalculationUnstable) {
            EXPECT_FALSE(prompts.Messages.empty());
        }
        for (const char* extension : {".MOI", ".TEM", ".TE2", ".RH", ".GIA", ".BND"}) {
            const std::string text = dir.Read(std::string("RUN") + extension);
            EXPECT_EQ(text.find("nan"), std::string::npos) << extension;
            EXPECT_EQ(text.find("inf"), std::string::npos) << extension;
        }
        for (int k = 1; k <= s.Solver.CellCount; ++k)
            EXPECT_GE(s.Solver.MoistureContent[k], 0);
    }
}

TEST(ImplicitSolver, AContinuedRunKeepsTheSolverItStartedWith) {
    ConstantClimate climate;
    Session s(KeltraRules());
    LoadDefaultCase(s, climate);
    s.Input.Stoptime = 2 * 86400;
    s.State.Solver = SolverKind::Implicit;
    TempDir dir;
    ScriptedPrompts prompts;
    std::vector<PrintOut> prints;
    ASSERT_EQ(Collect(s, dir, prints, prompts), RunOutcome::Completed);
    const std::int32_t steps = s.Solver.StepCount;
    s.State.Solver = SolverKind::Explicit; // chosen for the next fresh start only
    EXPECT_EQ(SolverOfNextRun(s), SolverKind::Implicit);
    s.Input.Stoptime = 4 * 86400;
    ASSERT_EQ(Collect(s, dir, prints, prompts), RunOutcome::Completed);
    EXPECT_EQ(s.Solver.RunSolver, SolverKind::Implicit);
    // Hourly steps, not the explicit's 820 s: the first step's length left over from the first
    // run, 47 hours, and the hour less the first step that lands the profiles on the stop time.
    EXPECT_EQ(s.Solver.StepCount - steps, 49);
    s.State.RestartPending = true;
    EXPECT_EQ(SolverOfNextRun(s), SolverKind::Explicit);
}

} // namespace
