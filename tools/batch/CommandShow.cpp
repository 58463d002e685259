#include <cstdio>

#include "CaseParameters.h"
#include "Commands.h"
#include "Console.h"
#include "core/app/CaseRun.h"
#include "core/model/Defaults.h"
#include "core/session/FileNames.h"

int ShowCommand(const Options& o) {
    if (o.Files.size() != 1) return UsageError("show takes exactly one data file");
    Session s(KeltraRules()); // reads both editions' files
    s.State.ProgramDirectory = InputFolderOf(o);
    CollectingPrompts prompts;
    if (!OpenCase(s, Absolute(o.Files[0]), prompts)) {
        for (const std::string& t : prompts.Texts)
            std::fprintf(stderr, "%s: %s\n", Shown(FileNamePart(o.Files[0])).c_str(), Shown(t).c_str());
        return ExitRefused;
    }
    // KEY=VALUE as `set` and a sweep's columns take it, the unit after it.
    std::printf("name=%s\n", Shown(s.Input.OutputName).c_str());
    for (const auto& [key, value] : ParameterValues(s.Input)) {
        const std::string_view unit = ParameterUnit(key);
        std::printf("%s=%s%s%.*s%s\n", key.c_str(), Shown(value).c_str(), unit.empty() ? "" : "  [",
                    int(unit.size()), unit.data(), unit.empty() ? "" : "]");
    }
    return 0;
}
