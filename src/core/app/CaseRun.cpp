#include "core/app/CaseRun.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "core/app/FileCommands.h"
#include "core/engine/Mesh.h"
#include "core/engine/Moisture.h"
#include "core/model/Defaults.h"
#include "core/model/Plausibility.h"
#include "core/platform/Files.h"
#include "core/session/SafeSave.h"
#include "core/text/CsvFields.h"
#include "core/text/NumberText.h"

namespace {

// Passes every message on and keeps the last one: the reason of a refusal or a stop.
class RecordingPrompts : public UserPrompts {
public:
    explicit RecordingPrompts(UserPrompts& inner) : m_inner(inner) {}
    Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) override {
        Last = text;
        return m_inner.Show(kind, text, buttons);
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        return m_inner.ChooseFile(options);
    }
    std::string Last;

private:
    UserPrompts& m_inner;
};

template <class T> std::string Shortest(T value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

CaseFileSet FilesOf(const CaseRequest& r) {
    CaseFileSet files;
    if (!r.ProfilesFile.empty()) files.ExtraOutputs.push_back({"the profile file", r.ProfilesFile});
    if (!r.RecordFile.empty()) files.ExtraOutputs.push_back({"the result row file", r.RecordFile});
    if (!r.SeriesFile.empty()) files.ExtraOutputs.push_back({"the series file", r.SeriesFile});
    files.ExtraInputs = r.OtherInputs;
    return files;
}

// Width-weighted mean moisture content of each layer's cells; nothing for a layer without cells.
std::vector<std::optional<double>> LayerMoisture(const Session& s) {
    std::vector<std::optional<double>> w;
    const TSolverState& st = s.Solver;
    for (int j = 1; j <= s.Input.NumLayers && j <= MaxLayers; ++j) {
        const LayerWater layer = LayerWaterOf(st, j);
        w.push_back(layer.Width > 0 ? std::optional<double>(layer.Water / layer.Width) : std::nullopt);
    }
    return w;
}

// What a case gathers from its print-outs during the run.
struct PrintOutWatch {
    PrintOutStatistics Statistics;
    MouldWatch Mould;
};

// The one place the case looks at the run: its fresh start and each print-out.
void WatchPrintOuts(RunViews& hooks, const Session& s, PrintOutWatch& watch) {
    hooks.FreshStart = [&s, &watch, before = hooks.FreshStart] {
        if (before) before();
        watch.Statistics.Start(s.Solver, s.Input.NumLayers);
    };
    hooks.PrintedOut = [&s, &watch, before = hooks.PrintedOut] {
        if (before) before();
        watch.Statistics.Observe(s.Solver, s.State.SimulationTime);
        watch.Mould.Observe(s.Solver, s.State.SimulationTime);
    };
}

// The mould places of the request in the mesh the run will build; nothing, with a message,
// when the wall lacks one.
std::optional<std::vector<MouldPlace>> FindPlaces(const Session& s, const CaseRequest& r,
                                                  UserPrompts& prompts) {
    if (r.Mould.empty()) return std::vector<MouldPlace>{};
    const auto mesh = std::make_unique<TSolverState>();
    ProgramState clocks = s.State;
    InitialiseSolver(s.Input, s.Climate, s.Rules, *mesh, clocks);
    std::string error;
    auto places = FindMouldPlaces(r.Mould, *mesh, s.Input.NumLayers, error);
    if (!places) prompts.Show(MsgKind::Warning, "The " + error + ".", MsgButtons::Ok);
    return places;
}

// The climate data running out, told once per run with the time it happened.
std::function<void(std::int32_t, double)> ClimateRanOutOnce(const Session& s, UserPrompts& prompts) {
    return [&s, &prompts, told = false](std::int32_t, double simulationTime) mutable {
        if (told) return;
        told = true;
        const float end = s.Climate.Count > 0 ? s.Climate.Time[std::size_t(s.Climate.Count)] : 0.0f;
        prompts.Show(MsgKind::Warning,
                     "The climate data ran out at simulation time " + FormatFixed(simulationTime, 0, 0) +
                         " s (the climate file ends at " + FormatFixed(end, 0, 0) +
                         " s); the run goes on with the last climate values.",
                     MsgButtons::Ok);
    };
}

RunOutcome RunOpenedFiles(Session& s, OutputFiles& files, UserPrompts& prompts, const RunViews& views,
                          PrintOutWatch& watch) {
    views.BeforeRun();
    RunViews run = views;
    if (views.ClimateRanOutOnce) run.ClimateDataRanOut = ClimateRanOutOnce(s, prompts);
    WatchPrintOuts(run, s, watch);
    RunOutcome outcome;
    if (views.Host) {
        outcome = views.Host(files, run);
    } else {
        s.Run.StopRequested = false;
        s.Run.RunActive = true;
        outcome = RunSimulation(s, files, prompts, run);
    }
    views.AfterRun();
    files.Close();
    // Buffered lines are written out on closing; a full disk often shows only here.
    if (outcome != RunOutcome::OutputFilesFailed && files.WriteFailed()) {
        const auto failure = *files.WriteFailure();
        prompts.Show(MsgKind::Warning, OutputWriteFailedMessage(failure.Path, failure.Reason),
                     MsgButtons::Ok);
        outcome = RunOutcome::OutputFilesFailed;
    }
    return outcome;
}

} // namespace

bool OpenCase(Session& s, const std::string& path, UserPrompts& prompts) {
    std::error_code ec; // the open dialog offers existing files only
    if (!std::filesystem::is_regular_file(NativePath(path), ec)) {
        prompts.Show(MsgKind::Warning, "The data file " + path + " could not be opened.", MsgButtons::Ok);
        return false;
    }
    SetDefaults(s.Input, s.State, s.Rules);
    return OpenDataFileAt(s, path, prompts);
}

OutcomeInfo DescribeOutcome(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Completed:
        return {"completed", "done", 0};
    case RunOutcome::StoppedAtRH100: // only when asked for: what the user wanted
        return {"stopped", "stopped at RH 100 %", 0};
    case RunOutcome::StoppedByUser:
        return {"stopped", "stopped by Ctrl-C or a stop signal", ExitInterrupted};
    case RunOutcome::PrintIntervalTooShort:
        return {"stopped", "stopped, print interval too short", 3};
    case RunOutcome::ClimateDataRanOut:
        return {"completed", "done, but the climate data ran out", 4};
    case RunOutcome::OutputFilesFailed:
        return {"stopped", "output files could not be written", ExitFailure};
    case RunOutcome::CalculationUnstable:
        return {"stopped", "stopped, calculation unstable", 5};
    }
    return {"stopped", "", ExitFailure};
}

namespace {

// PrepareCase, keeping the warnings shown in `warnings`.
bool Prepare(Session& s, const CaseRequest& r, UserPrompts& prompts, const RunViews& views,
             std::vector<std::string>& warnings) {
    s.State.InputFolder = r.InputFolder;
    s.State.OutputFolder = r.OutputFolder;
    if (!r.DataFile.empty()) {
        // A case of its own: its inputs come from the input folder, nothing is shown meanwhile.
        s.State.ProgramDirectory = r.InputFolder;
        if (!OpenCase(s, r.DataFile, prompts)) return false;
        s.State.ShowGraphics = false;
    }
    if (r.WarnImplausible) {
        warnings = r.Warnings;
        for (std::string& w : ImplausibleValues(s.Input))
            warnings.push_back(std::move(w));
        for (const std::string& w : warnings)
            prompts.Show(MsgKind::Warning, w, MsgButtons::Ok);
    }
    s.State.StopAtRH100 = r.StopAtRH100;
    s.State.Solver = r.Solver;
    return PrepareRun(s, prompts, views.ClimateStatus, FilesOf(r));
}

} // namespace

bool PrepareCase(Session& s, const CaseRequest& r, UserPrompts& prompts, const RunViews& views) {
    std::vector<std::string> warnings;
    return Prepare(s, r, prompts, views, warnings);
}

CaseResult RunCase(Session& s, const CaseRequest& r, UserPrompts& inner, const RunViews& views) {
    const auto started = std::chrono::steady_clock::now();
    RecordingPrompts prompts(inner);
    CaseResult result;
    result.Solver = r.Solver;
    std::vector<std::string> warnings;
    std::optional<std::vector<MouldPlace>> places;
    if (Prepare(s, r, prompts, views, warnings) && (places = FindPlaces(s, r, prompts))) {
        std::error_code ec;
        if (!r.OutputFolder.empty()) std::filesystem::create_directories(NativePath(r.OutputFolder), ec);
        OutputFiles files;
        files.Assign(r.OutputFolder, s.Input.OutputName, r.ProfilesFile, r.SeriesFile);
        const std::string before = prompts.Last;
        PrintOutWatch watch;
        watch.Mould.Start(*places);
        result.Outcome = RunOpenedFiles(s, files, prompts, views, watch);
        const std::string shown = prompts.Last != before ? prompts.Last : "";
        switch (*result.Outcome) {
        case RunOutcome::Completed:
            break;
        case RunOutcome::PrintIntervalTooShort:
            result.Reason = PrintIntervalTooShortMessage;
            break;
        case RunOutcome::OutputFilesFailed:
        case RunOutcome::CalculationUnstable:
        case RunOutcome::ClimateDataRanOut:
            result.Reason = shown.empty() ? DescribeOutcome(*result.Outcome).Text : shown;
            break;
        default:
            result.Reason = DescribeOutcome(*result.Outcome).Text;
        }
        result.Steps = s.Solver.StepCount;
        result.SimulatedTime = s.State.SimulationTime - s.Input.Starttime;
        result.MaxRH = s.MaxRH.MaxRH;
        result.MaxRHTime = s.MaxRH.MaxRHTime;
        result.MaxRHPosition = s.MaxRH.MaxRHPosition;
        result.MaxRHLayer = s.MaxRH.MaxRHLayer;
        result.LayerMoisture = LayerMoisture(s);
        watch.Statistics.Finish(s.Solver);
        result.Statistics = watch.Statistics;
        result.Mould = watch.Mould.Results();
        result.MouldCoarseInterval = watch.Mould.CoarseInterval();
    } else {
        result.Reason = prompts.Last;
    }
    for (const std::string& w : warnings)
        result.Reason += (result.Reason.empty() ? "" : result.Reason.back() == '.' ? " " : "; ") + w;
    result.WallTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // The row goes out whatever the outcome, but never over an input of the case.
    if (!r.RecordFile.empty()) {
        std::vector<CaseFile> inputs = CaseInputs(s, r.OtherInputs);
        if (!r.DataFile.empty()) inputs.push_back({"the data file", r.DataFile});
        const SaveResult saved = IsOneOf(r.RecordFile, inputs)
                                     ? SaveResult{false, "it is an input of the case"}
                                     : SaveFileSafely(r.RecordFile, CaseResultTable(result));
        if (!saved.Saved) {
            prompts.Show(MsgKind::Warning,
                         "The result row file " + r.RecordFile + " could not be written: " + saved.Reason +
                             ".",
                         MsgButtons::Ok);
            if (result.Outcome) result.Outcome = RunOutcome::OutputFilesFailed;
        }
    }
    return result;
}

bool Succeeded(const CaseResult& r) {
    return r.Outcome == RunOutcome::Completed;
}

std::string CaseResultTable(const CaseResult& r) {
    std::vector<std::string> names = {"outcome",          "reason",     "solver",        "steps",
                                      "simulated_time_s", "max_rh_pct", "max_rh_time_s", "max_rh_position_m",
                                      "max_rh_layer"};
    std::vector<std::string> values = {r.Outcome ? DescribeOutcome(*r.Outcome).Word : "refused", r.Reason,
                                       r.Solver == SolverKind::Implicit ? "implicit" : "explicit"};
    if (r.Outcome) {
        values.insert(values.end(),
                      {std::to_string(r.Steps), Shortest(r.SimulatedTime), Shortest(float(100 * r.MaxRH)),
                       Shortest(r.MaxRHTime), Shortest(r.MaxRHPosition), std::to_string(r.MaxRHLayer)});
    } else {
        values.resize(names.size());
    }
    for (std::size_t j = 0; j < r.LayerMoisture.size(); ++j) {
        names.push_back("w_layer" + std::to_string(j + 1) + "_kg_m3");
        values.push_back(r.LayerMoisture[j] ? Shortest(*r.LayerMoisture[j]) : "");
    }
    if (r.Statistics) {
        const auto& layers = r.Statistics->Layers();
        const auto perLayer = [&](const char* prefix, const char* unit, auto value) {
            for (std::size_t j = 0; j < layers.size(); ++j) {
                names.push_back(prefix + std::to_string(j + 1) + unit);
                values.push_back(layers[j] ? Shortest(value(*layers[j])) : "");
            }
        };
        perLayer("max_w_layer", "_kg_m3", [](const LayerStatistics& l) { return l.MaxMoisture; });
        perLayer("max_rh_layer", "_pct", [](const LayerStatistics& l) { return l.MaxRH; });
        perLayer("wet_hours_layer", "_h", [](const LayerStatistics& l) { return l.WetHours; });
        names.insert(names.end(), {"water_start_kg_m2", "water_max_kg_m2", "water_end_kg_m2"});
        values.insert(values.end(),
                      {Shortest(r.Statistics->WaterAtStart()), Shortest(r.Statistics->MaxWater()),
                       Shortest(r.Statistics->WaterAtEnd())});
    }
    for (const MouldWatch::Result& m : r.Mould) {
        names.insert(names.end(), {"mould_" + m.Name + "_max_index", "mould_" + m.Name + "_max_time_s",
                                   "mould_" + m.Name + "_cell"});
        values.insert(values.end(), {Shortest(m.MaxM), Shortest(m.MaxTime), std::to_string(m.Cell)});
    }
    names.push_back("wall_time_s");
    values.push_back(FormatFixed(r.WallTime, 0, 3));
    return CsvLine(names) + CsvLine(values);
}
