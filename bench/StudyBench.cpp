// Cost of what a study adds to a case: the mould index at three places (--mould interface=1 and
// x=0.11), stepped at every hourly print-out, against the same case without it. The wall of the
// study test (two layers, ten days, hourly print-outs) with 8 and with 60 cells, run through
// the case runner with its six result files; the per-layer statistics are gathered in both.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CollectingPrompts.h"
#include "Sweep.h"
#include "core/app/CaseRun.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/SafeSave.h"

namespace fs = std::filesystem;

namespace {

const std::string Data = KELTRA_TEST_DATA "/";
const std::string Days = KELTRA_TEST_DATA "/cases/default-days/";

// The damp wall of the study test, as 5 + 3 and as 40 + 20 cells, written as data files.
fs::path Scratch() {
    const fs::path dir = fs::temp_directory_path() / "keltra-study-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string wall = "3600,2,0.9,0.05,board,0.5,1e6,15,1e-7,50,50,150,140";
    SaveFileSafely((dir / "params.csv").string(),
                   "name,layer1.Cells,layer2.Cells,Printinterval,NumLayers,layer1.Wstart,layer2.Length,"
                   "layer2.MaterialName,layer2.Lambda,layer2.Capacity,layer2.Tstart,layer2.Dv,layer2.Phi,"
                   "layer2.W1,layer2.W2,layer2.Wstart\r\n"
                   "cells8,5,3," +
                       wall + "\r\ncells60,40,20," + wall + "\r\n");
    SweepOptions o;
    o.TemplateFile = Data + "sweep/TEMPLATE.DAT";
    o.TableFile = (dir / "params.csv").string();
    o.OutDir = (dir / "out").string();
    o.ClimateFolder = Days;
    o.Emit = true;
    o.Program = "keltra-batch";
    RunSweep(o, KeltraRules());
    return dir;
}

void Case(benchmark::State& state) {
    const fs::path dir = Scratch();
    const std::string name = state.range(0) == 8 ? "cells8" : "cells60";
    CaseRequest r;
    r.InputFolder = Days;
    r.OutputFolder = (dir / "out" / name).string() + "/";
    r.DataFile = r.OutputFolder + name + ".DAT";
    if (state.range(1) != 0)
        for (const char* place : {"interface=1,class=very-sensitive", "x=0.11,class=sensitive,decline=0.5"}) {
            std::string error;
            r.Mould.push_back(*ParseMouldPlace(place, error));
        }
    CollectingPrompts prompts;
    for (auto _ : state) {
        Session s(KeltraRules());
        const CaseResult result = RunCase(s, r, prompts);
        if (!Succeeded(result)) state.SkipWithError("the case failed");
        if (state.range(1) != 0 && result.Mould.size() != 3) state.SkipWithError("three places expected");
    }
    fs::remove_all(dir);
}
BENCHMARK(Case)
    ->ArgNames({"cells", "mould"})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// The mould index's share of one print-out alone: its three places stepped once, in the 8-cell
// case's state after its run.
void MouldAtAPrintOut(benchmark::State& state) {
    const fs::path dir = Scratch();
    CaseRequest r;
    r.InputFolder = Days;
    r.OutputFolder = (dir / "out" / "cells8").string() + "/";
    r.DataFile = r.OutputFolder + "cells8.DAT";
    CollectingPrompts prompts;
    Session s(KeltraRules());
    RunCase(s, r, prompts);
    std::vector<MouldPlaceRequest> requests;
    for (const char* place : {"interface=1,class=very-sensitive", "x=0.11,class=sensitive,decline=0.5"}) {
        std::string error;
        requests.push_back(*ParseMouldPlace(place, error));
    }
    std::string error;
    MouldWatch watch;
    watch.Start(*FindMouldPlaces(requests, s.Solver, s.Input.NumLayers, error));
    double time = 0;
    for (auto _ : state) {
        watch.Observe(s.Solver, time);
        time += 3600;
    }
    benchmark::DoNotOptimize(watch.Results());
    fs::remove_all(dir);
}
BENCHMARK(MouldAtAPrintOut);

} // namespace

BENCHMARK_MAIN();
