#include "Commands.h"

#include <cstdio>

#include "Console.h"
#include "Sweep.h"

int SummarizeCommand(const Options& o) {
    if (o.Files.size() != 1) return UsageError("summarize takes the folder of a sweep");
    const SweepReport report = SummarizeSweep(AbsoluteFolder(o.Files[0]));
    if (!report.Error.empty()) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(report.Error).c_str());
        return report.WriteFailed ? ExitFailure : ExitRefused;
    }
    if (!o.Quiet)
        std::fprintf(stderr, "%d of %d cases completed\n", report.Cases - report.Failed, report.Cases);
    return report.Failed == 0 ? 0 : ExitSomeFailed;
}
