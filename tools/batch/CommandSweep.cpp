#include "Commands.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "Console.h"
#include "Sweep.h"
#include "core/platform/StopSignals.h"

namespace {

// A file name without a folder, written in each case's folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace

int SweepCommand(const Options& o, const std::string& program) {
    if (o.Files.size() != 2) return UsageError("sweep takes a template data file and a parameter table");
    if (!o.OutDir) return UsageError("sweep needs --out DIR");
    SweepOptions so;
    so.TemplateFile = Absolute(o.Files[0]);
    so.TableFile = Absolute(o.Files[1]);
    so.OutDir = AbsoluteFolder(*o.OutDir);
    so.ClimateFolder = InputFolderOf(o);
    if (o.Materials) so.MaterialsFile = Absolute(*o.Materials);
    so.Edition = o.Edition;
    so.Solver = o.Solver;
    so.Jobs = o.Jobs.value_or(0);
    so.Emit = o.Emit;
    if (const auto error = ParseMouldOptions(o, so.Mould)) return UsageError(*error);
    for (const auto& [option, value, name] : {std::tuple{"--profiles", &o.Profiles, &so.ProfilesName},
                                              std::tuple{"--series", &o.Series, &so.SeriesName}}) {
        if (!*value) continue;
        if (!IsPlainFileName(**value))
            return UsageError(std::string(option) +
                              " of a sweep names a file in each case folder, without a folder");
        *name = **value;
    }
    so.Program = program.find_first_of("/\\") == std::string::npos ? program : Absolute(program);
    // A bar on a terminal, lines for a log; --quiet: neither unless --progress asks.
    so.Progress = !o.Quiet || o.Progress ? stderr : nullptr;
    so.ProgressLines = o.Progress ? *o.Progress == "lines" : !IsTerminal(stderr);
    so.Notice = [](const std::string& text) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(text).c_str());
    };
    so.Stop = [] { return CaughtStopSignal() != 0; };
    CatchStopSignals();
    const SweepReport report = RunSweep(so, RulesOf(o.Edition));
    RestoreStopSignals();
    if (!report.Error.empty()) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(report.Error).c_str());
        return report.WriteFailed ? ExitFailure : ExitRefused;
    }
    if (!o.Quiet && o.Emit)
        std::fprintf(stderr, "%d cases written to %s, their commands in cases.txt\n", report.Cases,
                     Shown(so.OutDir).c_str());
    else if (!o.Quiet)
        std::fprintf(stderr, "%d of %d cases completed; summary.csv in %s\n", report.Cases - report.Failed,
                     report.Cases, Shown(so.OutDir).c_str());
    if (CaughtStopSignal() != 0) return StopSignalExitStatus(CaughtStopSignal());
    return o.Emit || report.Failed == 0 ? 0 : ExitSomeFailed;
}
