// Cost of the engine: one time step at 5, 60 and 100 cells (also with the guard against an
// unstable calculation) against a bare log + exp loop (the saturation curve costs one of each
// per cell and step), and a whole run with and without the output files.
#include <benchmark/benchmark.h>

#include <cmath>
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

// One pass of the run loop without print-outs and hooks: integrals, climate, the scheduled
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
        RunSimulation(s, files, prompts, RunHooks{});
        files.Close();
        steps += s.Solver.StepCount;
    }
    std::filesystem::remove_all(dir);
    state.counters["ns_per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond);

// The same number of passes without the run loop, files and hooks: the bare engine.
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

} // namespace

BENCHMARK_MAIN();
