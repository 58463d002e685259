// Cost of the engine: one time step at 5, 60 and 100 cells (also with the guard against an
// unstable calculation) against a bare log + exp loop (the saturation curve costs one of each
// per cell and step), a whole run with and without the output files, and a year of two walls
// under an hourly climate with the explicit and the implicit solver, as the ratio of their times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine/ClimateLookup.h"
#include "core/engine/MaxRHMonitor.h"
#include "core/engine/Mesh.h"
#include "core/engine/OutputFiles.h"
#include "core/engine/RunLoop.h"
#include "core/engine/Session.h"
#include "core/engine/StepGuard.h"
#include "core/engine/Transport.h"
#include "core/model/Defaults.h"

namespace {

class SilentPrompts : public UserPrompts {
public:
    Answer Show(MsgKind, const std::string&, MsgButtons) override { return Answer::Ok; }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
};

// The default data set cut into `cells` cells over `layers` layers (1 or 3), under a constant
// climate long enough for any run here.
void Prepare(Session& s, int cells, int layers = 3) {
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = layers;
    for (int j = 1; j <= layers; ++j) {
        const int share = cells / layers;
        s.Input.Layer[j].Cells = j < layers ? share : cells - share * (layers - 1);
        s.Input.Layer[j].Length = 0.1;
        s.Input.Layer[j].Wstart = 0.3;
    }
    TClimateData& c = s.Climate;
    c.Count = 2;
    for (int k = 1; k <= 2; ++k) {
        c.Time[k] = k == 1 ? 0.0f : 1e9f;
        c.Tout[k] = 0;
        c.Tin[k] = 20;
        c.Iout[k] = 200;
        c.Iin[k] = 0;
        c.vout[k] = 0.004f;
        c.vin[k] = 0.008f;
        c.dP[k] = 0;
    }
    ResetSimulationClock(s.Input, s.State);
    s.State.RestartPending = true;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    ResetIntegrals(s.Solver);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
}

// One pass of the run loop without print-outs and views: integrals, climate, the scheduled
// coefficient update, vapour contents with the RH watch, both transport steps, the clocks.
inline void Pass(Session& s, UserPrompts& prompts) {
    TSolverState& st = s.Solver;
    AccumulateIntegrals(s.Rules, s.Input, st);
    ClimateLookup(s.Climate, s.Input, s.Rules, s.Solver, s.State.ClimateTime, prompts);
    if (std::fabs(st.PressureDifference - st.PreviousPressureDifference) > 1e-6 || st.StepCount % 10 == 0)
        UpdateCoefficients(s.Rules, s.Input, st);
    st.PreviousPressureDifference = st.PressureDifference;
    MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run);
    MoistureStep(s.Rules, st);
    HeatStep(st);
    ++st.StepCount;
    s.State.ClimateTime += st.TimeStep;
    s.State.SimulationTime += st.TimeStep;
}

void TimeStep(benchmark::State& state) {
    const int cells = int(state.range(0));
    Session s(KeltraRules());
    Prepare(s, cells);
    SilentPrompts prompts;
    for (auto _ : state) {
        Pass(s, prompts);
        benchmark::DoNotOptimize(s.Solver.Temperature[1]);
        if (s.Solver.StepCount > 1000000) s.Solver.StepCount = 0; // stay far from the end of the climate
    }
    state.counters["ns_per_cell_step"] = benchmark::Counter(
        double(state.iterations()) * cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TimeStep)->Arg(5)->Arg(60)->Arg(100)->Unit(benchmark::kNanosecond);

// A time step with the unstable-calculation guard at its dearest: the time-step test and the
// pass over the cells in every step (the run loop passes over the cells every 1000 steps).
void GuardedTimeStep(benchmark::State& state) {
    const int cells = int(state.range(0));
    Session s(KeltraRules());
    Prepare(s, cells);
    SilentPrompts prompts;
    for (auto _ : state) {
        Pass(s, prompts);
        if (!TimeStepIsUsable(s.Solver.TimeStep) || !CellsAreFinite(s.Solver))
            state.SkipWithError("unstable");
        benchmark::DoNotOptimize(s.Solver.Temperature[1]);
        if (s.Solver.StepCount > 1000000) s.Solver.StepCount = 0;
    }
    state.counters["ns_per_cell_step"] = benchmark::Counter(
        double(state.iterations()) * cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GuardedTimeStep)->Arg(5)->Arg(60)->Arg(100)->Unit(benchmark::kNanosecond);

// The reference: one logarithm and one exponential per cell, as in the saturation curve.
void LogExp(benchmark::State& state) {
    const int cells = int(state.range(0));
    std::vector<double> T(cells);
    for (int k = 0; k < cells; ++k)
        T[k] = 5 + 0.1 * k;
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < cells; ++k)
            sum += std::exp(8.02 * std::log(1.098 + T[k] / 100));
        benchmark::DoNotOptimize(sum);
        T[0] += 1e-9;
    }
    state.counters["ns_per_cell_step"] = benchmark::Counter(
        double(state.iterations()) * cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LogExp)->Arg(5)->Arg(60)->Arg(100)->Unit(benchmark::kNanosecond);

// The default case from 0 to 70 days through the run loop, writing the six output files.
void WholeRun(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "keltra-bench";
    std::filesystem::create_directories(dir);
    SilentPrompts prompts;
    std::int64_t steps = 0;
    for (auto _ : state) {
        Session s(KeltraRules());
        Prepare(s, 5, 1);
        OutputFiles files;
        files.Assign(dir.string() + "/", "BENCH");
        RunSimulation(s, files, prompts, RunViews{});
        files.Close();
        steps += s.Solver.StepCount;
    }
    std::filesystem::remove_all(dir);
    state.counters["ns_per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond);

// The same number of passes without the run loop, files and views: the bare engine.
void BareEngine(benchmark::State& state) {
    SilentPrompts prompts;
    std::int64_t steps = 0;
    for (auto _ : state) {
        Session s(KeltraRules());
        Prepare(s, 5, 1);
        while (s.State.SimulationTime < s.Input.Stoptime)
            Pass(s, prompts);
        steps += s.Solver.StepCount;
        benchmark::DoNotOptimize(s.Solver.Temperature[3]);
    }
    state.counters["ns_per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BareEngine)->Unit(benchmark::kMillisecond);

// A year of hourly climate: a daily swing over an annual cycle outdoors, sun by day, a steady
// room; a small pressure difference pushing air inwards by night.
void HourlyYear(TClimateData& c) {
    const int records = 8761;
    c.Count = records;
    constexpr double pi = 3.141592653589793;
    for (int k = 1; k <= records; ++k) {
        const double t = 3600.0 * (k - 1);
        const double day = std::sin(2 * pi * t / 86400);
        const double year = std::cos(2 * pi * t / ClimateYear);
        const auto i = std::size_t(k);
        c.Time[i] = float(t);
        c.Tout[i] = float(5 - 10 * year + 5 * day);
        c.Tin[i] = 20;
        c.Iout[i] = float(day > 0 ? 400 * day : 0);
        c.Iin[i] = 0;
        c.vout[i] = float(0.005 - 0.002 * year);
        c.vin[i] = float(0.008 - 0.001 * year);
        c.dP[i] = float(day < 0 ? -day : 0);
    }
}

void SetLayer(TLayer& l, double length, int cells, double lambda, double capacity, double dv, double phi,
              double w1, double w2, double wstart) {
    l.Length = length;
    l.Cells = cells;
    l.Lambda = lambda;
    l.Capacity = capacity;
    l.Dv = dv;
    l.Phi = phi;
    l.W1 = w1;
    l.W2 = w2;
    l.Wstart = wstart;
    l.Tstart = 10;
}

// A timber-frame wall: wood-fibre board, mineral wool, a 0.2 mm vapour retarder of sd 0.5 m
// (Dv = 2.5e-5 m2/s x 0.2 mm / 0.5 m), gypsum board. The thin, permeable film bounds the
// explicit step to seconds.
void FilmWall(Session& s) {
    SetDefaults(s.Input, s.State, s.Rules);
    TInputData& in = s.Input;
    in.NumLayers = 4;
    SetLayer(in.Layer[1], 0.015, 3, 0.05, 4e5, 2.5e-6, 60, 8, 40, 10);
    SetLayer(in.Layer[2], 0.15, 10, 0.037, 3e4, 1.8e-5, 70, 0.3, 2, 0.2);
    SetLayer(in.Layer[3], 0.0002, 1, 0.2, 1.5e6, 1e-8, 50, 0.05, 0.1, 0.02);
    SetLayer(in.Layer[4], 0.0125, 2, 0.25, 8e5, 3e-6, 50, 4, 100, 3);
    in.AirFlowResistance = 1e8;
}

// The 60-cell three-layer wall of the step benchmarks.
void ThreeLayerWall(Session& s) {
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = 3;
    for (int j = 1; j <= 3; ++j) {
        s.Input.Layer[j].Cells = 20;
        s.Input.Layer[j].Length = 0.1;
        s.Input.Layer[j].Wstart = 0.3;
    }
}

// One year with daily print-outs and the six output files; seconds of processor time (the
// machine may be busy with other work).
double YearRun(void (*wall)(Session&), SolverKind solver, const std::filesystem::path& dir,
               std::int64_t& steps) {
    SilentPrompts prompts;
    Session s(KeltraRules());
    wall(s);
    HourlyYear(s.Climate);
    s.Input.Starttime = 0;
    s.Input.Stoptime = ClimateYear;
    s.Input.Startprinttime = 0;
    s.Input.Printinterval = 86400;
    ResetSimulationClock(s.Input, s.State);
    s.State.RestartPending = true;
    s.State.Solver = solver;
    OutputFiles files;
    files.Assign(dir.string() + "/", "YEAR");
    const std::clock_t start = std::clock();
    const RunOutcome outcome = RunSimulation(s, files, prompts, RunViews{});
    files.Close();
    const double took = double(std::clock() - start) / CLOCKS_PER_SEC;
    steps = s.Solver.StepCount;
    return outcome == RunOutcome::Completed ? took : -1;
}

// Both solvers in one run of the benchmark: their times and the ratio, explicit over implicit.
void SolverRatio(benchmark::State& state, void (*wall)(Session&)) {
    const auto dir = std::filesystem::temp_directory_path() / "keltra-bench-year";
    std::filesystem::create_directories(dir);
    double explicitTime = 0, implicitTime = 0;
    std::int64_t explicitSteps = 0, implicitSteps = 0;
    for (auto _ : state) {
        explicitTime += YearRun(wall, SolverKind::Explicit, dir, explicitSteps);
        implicitTime += YearRun(wall, SolverKind::Implicit, dir, implicitSteps);
    }
    std::filesystem::remove_all(dir);
    if (!(explicitTime > 0 && implicitTime > 0)) state.SkipWithError("a year run did not complete");
    state.counters["explicit_s"] = explicitTime / double(state.iterations());
    state.counters["implicit_s"] = implicitTime / double(state.iterations());
    state.counters["explicit_steps"] = double(explicitSteps);
    state.counters["implicit_steps"] = double(implicitSteps);
    state.counters["ratio"] = explicitTime / implicitTime;
}
BENCHMARK_CAPTURE(SolverRatio, FilmWall, FilmWall)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SolverRatio, ThreeLayerWall60, ThreeLayerWall)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
