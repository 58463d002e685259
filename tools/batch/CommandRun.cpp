#include "Commands.h"

#include <cstdio>

#include "Console.h"
#include "core/app/CaseRun.h"
#include "core/platform/StopSignals.h"
#include "core/session/FileNames.h"

int RunCommand(const Options& o) {
    if (o.Files.size() != 1) return UsageError("run takes exactly one data file");
    const std::string caseName = FileNamePart(o.Files[0]);
    CaseRequest request;
    request.DataFile = Absolute(o.Files[0]);
    request.InputFolder = InputFolderOf(o);
    request.OutputFolder = AbsoluteFolder(o.OutDir.value_or("."));
    request.StopAtRH100 = o.StopAtRH100;
    request.Solver = o.Solver;
    request.WarnImplausible = true;
    if (o.Profiles) request.ProfilesFile = Absolute(*o.Profiles);
    if (o.Record) request.RecordFile = Absolute(*o.Record);
    if (o.Series) request.SeriesFile = Absolute(*o.Series);
    if (const auto error = ParseMouldOptions(o, request.Mould)) return UsageError(*error);

    Session s(RulesOf(o.Edition));
    BatchPrompts prompts(caseName + ": ");
    ProgressBar progress(s, prompts, !o.Quiet && IsTerminal(stderr));
    RunViews views;
    views.ClimateRanOutOnce = true;
    views.LetMessagesThrough = [&progress, &s] {
        if (CaughtStopSignal() != 0) s.Run.StopRequested = true;
        progress.Update(false);
    };
    views.ShowProgress = [&progress] { progress.Update(true); };

    CatchStopSignals();
    const CaseResult result = RunCase(s, request, prompts, views);
    RestoreStopSignals();
    progress.Finish();
    if (result.MouldCoarseInterval) prompts.Show(MsgKind::Warning, CoarseIntervalWarning, MsgButtons::Ok);
    prompts.Summarise();
    if (!result.Outcome) return ExitRefused;
    if (!o.Quiet) {
        const ProgressLabelTexts t = ProgressTexts(s);
        std::fprintf(stderr, "%s: %s, %s steps, %s written to %s\n", Shown(caseName).c_str(),
                     DescribeOutcome(*result.Outcome).Text, t.Iter.c_str(), Shown(s.Input.OutputName).c_str(),
                     Shown(request.OutputFolder).c_str());
    }
    return ExitStatusOf(*result.Outcome);
}
