#include "CaseRun.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "CsvTable.h"
#include "core/app/CaseRunner.h"
#include "core/app/RunCommand.h"
#include "core/engine/Session.h"
#include "core/session/SafeSave.h"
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

// Width-weighted mean moisture content of each layer's cells; nothing for a layer without cells.
std::vector<std::optional<double>> LayerMoisture(const Session& s) {
    std::vector<std::optional<double>> w;
    const TSolverState& st = s.Solver;
    for (int j = 1; j <= s.Input.NumLayers && j <= MaxLayers; ++j) {
        double width = 0, mass = 0;
        for (int i = st.LastCell[std::size_t(j - 1)] + 1; i <= st.LastCell[std::size_t(j)]; ++i) {
            width += st.CellWidth[std::size_t(i)];
            mass += st.CellWidth[std::size_t(i)] * st.MoistureContent[std::size_t(i)];
        }
        w.push_back(width > 0 ? std::optional<double>(mass / width) : std::nullopt);
    }
    return w;
}

std::string OutcomeWord(const CaseResult& r) {
    if (!r.Outcome) return "refused";
    return *r.Outcome == RunOutcome::Completed || *r.Outcome == RunOutcome::ClimateDataRanOut ? "completed"
                                                                                              : "stopped";
}

} // namespace

CaseResult RunCaseJob(const CaseJob& job, const EditionRules& rules, UserPrompts& inner,
                      const std::function<bool()>& stop) {
    const auto started = std::chrono::steady_clock::now();
    CaseResult result;
    RecordingPrompts prompts(inner);
    Session s(rules);
    s.State.ProgramDirectory = job.ClimateFolder;
    s.State.WorkingFolder = job.ClimateFolder;
    const auto finish = [&] {
        result.WallTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    };
    bool ready = OpenCase(s, job.DataFile, prompts);
    s.State.StopAtRH100 = job.StopAtRH100;
    s.State.ShowGraphics = false;
    ready = ready && PrepareRun(s, prompts);
    if (!ready) {
        result.Reason = prompts.Last;
        return finish();
    }
    std::error_code ec;
    std::filesystem::create_directories(job.OutFolder, ec);
    s.State.WorkingFolder = job.OutFolder;

    RunHooks hooks;
    hooks.LetMessagesThrough = [&] {
        if (stop && stop()) s.Run.StopRequested = true;
    };
    std::string ranOut;
    hooks.ClimateDataRanOut = [&](std::int32_t, double simulationTime) {
        if (ranOut.empty())
            ranOut = "the climate data ran out at simulation time " + FormatFixed(simulationTime, 0, 0) +
                     " s; the results after it rest on the last climate values";
    };
    OutputFiles files;
    const std::string before = prompts.Last;
    result.Outcome =
        RunPreparedCase(s, files, prompts, [&](OutputFiles& f) { return RunDirectly(s, f, prompts, hooks); });
    const std::string shown = prompts.Last != before ? prompts.Last : "";
    switch (*result.Outcome) {
    case RunOutcome::Completed:
        break;
    case RunOutcome::ClimateDataRanOut:
        result.Reason = ranOut;
        break;
    case RunOutcome::StoppedByUser:
        result.Reason = "stopped by Ctrl-C";
        break;
    case RunOutcome::StoppedAtRH100:
        result.Reason = "stopped at RH 100 %";
        break;
    case RunOutcome::PrintIntervalTooShort:
        result.Reason = PrintIntervalTooShortMessage;
        break;
    case RunOutcome::OutputFilesFailed:
    case RunOutcome::CalculationUnstable:
        result.Reason = shown.empty() ? "the calculation became unstable" : shown;
        break;
    }
    result.Steps = s.Solver.StepCount;
    result.SimulatedTime = s.State.SimulationTime - s.Input.Starttime;
    result.MaxRH = s.MaxRH.MaxRH;
    result.MaxRHTime = s.MaxRH.MaxRHTime;
    result.MaxRHPosition = s.MaxRH.MaxRHPosition;
    result.MaxRHLayer = s.MaxRH.MaxRHLayer;
    result.LayerMoisture = LayerMoisture(s);
    return finish();
}

bool Succeeded(const CaseResult& r) {
    return r.Outcome == RunOutcome::Completed;
}

std::string CaseResultTable(const CaseResult& r) {
    std::vector<std::string> names = {"outcome",           "reason",      "steps",
                                      "simulated_time_s",  "max_rh",      "max_rh_time_s",
                                      "max_rh_position_m", "max_rh_layer"};
    std::vector<std::string> values = {OutcomeWord(r), r.Reason};
    if (r.Outcome) {
        values.insert(values.end(),
                      {std::to_string(r.Steps), Shortest(r.SimulatedTime), Shortest(r.MaxRH),
                       Shortest(r.MaxRHTime), Shortest(r.MaxRHPosition), std::to_string(r.MaxRHLayer)});
    } else {
        values.resize(names.size());
    }
    for (std::size_t j = 0; j < r.LayerMoisture.size(); ++j) {
        names.push_back("w_layer" + std::to_string(j + 1) + "_kg_m3");
        values.push_back(r.LayerMoisture[j] ? Shortest(*r.LayerMoisture[j]) : "");
    }
    names.push_back("wall_time_s");
    values.push_back(FormatFixed(r.WallTime, 0, 3));
    return CsvLine(names) + CsvLine(values);
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    return SaveFileSafely(path, text).Saved;
}
