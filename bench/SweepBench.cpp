// Throughput of a sweep: 16 cases of the ten-day wall cut into 60 cells, run one after another
// (--jobs 1) and two at a time (--jobs 2), against the same 16 data files run bare through
// the case runner (no table, no folders, no result files, no threads).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "CollectingPrompts.h"
#include "Sweep.h"
#include "core/app/CaseRun.h"
#include "core/app/RunCommand.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/SafeSave.h"

namespace fs = std::filesystem;

namespace {

const std::string Days = KELTRA_TEST_DATA "/cases/default-days/";
constexpr int Cases = 16;

fs::path Scratch() {
    const fs::path dir = fs::temp_directory_path() / "keltra-sweep-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string table = "name,layer1.Cells\r\n";
    for (int i = 1; i <= Cases; ++i)
        table += "case" + std::to_string(i) + ",60\r\n";
    SaveFileSafely((dir / "params.csv").string(), table);
    return dir;
}

SweepOptions Options(const fs::path& dir, int jobs, bool emit) {
    SweepOptions o;
    o.TemplateFile = Days + "CASE.DAT";
    o.TableFile = (dir / "params.csv").string();
    o.OutDir = (dir / "out").string();
    o.ClimateFolder = Days;
    o.Jobs = jobs;
    o.Emit = emit;
    o.Program = "keltra-batch";
    return o;
}

void SweepCases(benchmark::State& state) {
    const fs::path dir = Scratch();
    for (auto _ : state)
        if (RunSweep(Options(dir, int(state.range(0)), false), KeltraRules()).Failed != 0)
            state.SkipWithError("a case failed");
    state.counters["cases/s"] =
        benchmark::Counter(double(state.iterations()) * Cases, benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(SweepCases)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The emitted data files run through the case runner alone.
void BareRuns(benchmark::State& state) {
    const fs::path dir = Scratch();
    RunSweep(Options(dir, 1, true), KeltraRules());
    for (auto _ : state)
        for (int i = 1; i <= Cases; ++i) {
            const std::string name = "case" + std::to_string(i);
            const std::string folder = (dir / "out" / name).string() + "/";
            Session s(KeltraRules());
            CollectingPrompts prompts;
            CaseRequest request;
            request.DataFile = folder + name + ".DAT";
            request.InputFolder = Days;
            request.OutputFolder = folder;
            if (!RunCase(s, request, prompts).Outcome) {
                state.SkipWithError("refused");
                return;
            }
        }
    state.counters["cases/s"] =
        benchmark::Counter(double(state.iterations()) * Cases, benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(BareRuns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
