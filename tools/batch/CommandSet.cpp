#include <cstdio>

#include "CaseParameters.h"
#include "Commands.h"
#include "Console.h"
#include "SweepPlan.h"
#include "core/app/CaseRun.h"
#include "core/dialogs/MaterialList.h"
#include "core/model/DataFile.h"
#include "core/model/Plausibility.h"
#include "core/session/FileNames.h"
#include "core/session/SafeSave.h"

int SetCommand(const Options& o) {
    if (o.Files.size() < 2) return UsageError("set takes a data file and at least one KEY=VALUE");
    const std::string in = Absolute(o.Files[0]);
    const std::string out = o.Output ? Absolute(*o.Output) : in;
    const std::string shownIn = Shown(FileNamePart(o.Files[0]));
    Session s(RulesOf(o.Edition));
    s.State.ProgramDirectory = InputFolderOf(o);
    CollectingPrompts prompts;
    if (!OpenCase(s, in, prompts)) {
        for (const std::string& t : prompts.Texts)
            std::fprintf(stderr, "%s: %s\n", shownIn.c_str(), Shown(t).c_str());
        return ExitRefused;
    }
    const auto materials = o.Materials ? ReadMaterialListFile(Absolute(*o.Materials))
                                       : LoadMaterialList(s.State.ProgramDirectory);
    if (o.Materials && !materials) {
        std::fprintf(stderr, "keltra-batch: the material list %s cannot be read.\n",
                     Shown(*o.Materials).c_str());
        return ExitRefused;
    }

    // Every change or none: the file is written only when all of them fit.
    std::vector<std::string> keys;
    for (std::size_t i = 1; i < o.Files.size(); ++i) {
        const std::string& change = o.Files[i];
        const auto eq = change.find('=');
        if (eq == std::string::npos || eq == 0) return UsageError("set takes KEY=VALUE, not " + change);
        const std::string key = change.substr(0, eq), value = change.substr(eq + 1);
        std::optional<std::string> problem;
        if (key == "name") {
            problem = CaseNameProblem(value);
            if (!problem) s.Input.OutputName = value;
        } else {
            problem = ApplyParameter(s.Input, s.Rules, key, value, materials ? &*materials : nullptr);
        }
        if (problem) {
            std::fprintf(stderr, "keltra-batch: %s: %s\n", Shown(key).c_str(), Shown(*problem).c_str());
            return ExitRefused;
        }
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        if (const auto problem = LayerBeyondCount(s.Input, key)) {
            std::fprintf(stderr, "keltra-batch: %s: %s\n", Shown(key).c_str(), Shown(*problem).c_str());
            return ExitRefused;
        }
        if (const auto warning = MaterialNameDiffers(s.Input, key, materials ? &*materials : nullptr))
            std::fprintf(stderr, "%s: warning: %s\n", shownIn.c_str(), Shown(*warning).c_str());
    }
    for (const std::string& warning : ImplausibleValues(s.Input))
        std::fprintf(stderr, "%s: warning: %s\n", shownIn.c_str(), Shown(warning).c_str());

    // The data file is the one input that may be written over: that is what set is for.
    std::vector<CaseFile> inputs = CaseInputs(s, {});
    if (o.Materials) inputs.push_back({"the material list", Absolute(*o.Materials)});
    for (const CaseFile& input : inputs)
        if (input.Role != "the data file" && SameTarget(out, input.Path)) {
            std::fprintf(stderr, "keltra-batch: %s is %s; choose another name.\n", Shown(out).c_str(),
                         input.Role.c_str());
            return ExitRefused;
        }
    const SaveResult saved = WriteInputDataFile(s.Input, s.Rules, out);
    if (!saved.Saved) {
        std::fprintf(stderr, "keltra-batch: %s could not be written (%s).\n", Shown(out).c_str(),
                     Shown(saved.Reason).c_str());
        return ExitFailure;
    }
    return 0;
}
