#include "Commands.h"

#include <cstdio>

#include "Console.h"
#include "core/app/CaseRun.h"
#include "core/session/FileNames.h"

int CheckCommand(const Options& o) {
    if (o.Files.empty()) return UsageError("check needs at least one data file");
    int status = 0;
    for (const std::string& file : o.Files) {
        Session s(RulesOf(o.Edition));
        BatchPrompts prompts(FileNamePart(file) + ": ");
        CaseRequest request;
        request.DataFile = Absolute(file);
        request.InputFolder = request.OutputFolder = InputFolderOf(o);
        request.WarnImplausible = true;
        const bool ok = PrepareCase(s, request, prompts);
        if (!ok) status = ExitRefused;
        if (!o.Quiet)
            std::fprintf(stderr, "%s: %s\n", Shown(FileNamePart(file)).c_str(), ok ? "ok" : "refused");
    }
    return status;
}
