#include "Commands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Console.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "core/platform/Files.h"
#include "core/session/FileNames.h"
#include "core/session/SafeSave.h"

namespace fs = std::filesystem;

int ConvertCommand(const Options& o) {
    if (o.Files.size() != 2) return UsageError("convert takes an input and an output data file");
    if (!o.EditionGiven) return UsageError("convert needs --edition keltra|ostrum");
    // Read as keltra, which takes both editions' files without loss (names read "none" when
    // the file has none), then write in the chosen edition's format.
    Session in(KeltraRules());
    in.State.ProgramDirectory = WorkingDirectoryPath();
    CollectingPrompts prompts;
    SetDefaults(in.Input, in.State, in.Rules);
    std::error_code ec;
    const ReadResult read = fs::is_regular_file(NativePath(o.Files[0]), ec)
                                ? ReadInputDataFile(in.Input, in.State, in.Rules, o.Files[0], prompts)
                                : ReadResult::NotOpened;
    if (read != ReadResult::Read) {
        for (const auto& t : prompts.Texts)
            std::fprintf(stderr, "%s: %s\n", Shown(o.Files[0]).c_str(), Shown(t).c_str());
        if (read == ReadResult::NotOpened)
            std::fprintf(stderr, "keltra-batch: the data file %s could not be opened.\n",
                         Shown(o.Files[0]).c_str());
        return ExitRefused;
    }
    if (SameTarget(o.Files[0], o.Files[1])) {
        std::fprintf(stderr, "keltra-batch: %s is the data file being converted; choose another name.\n",
                     Shown(o.Files[1]).c_str());
        return ExitRefused;
    }
    Session out(RulesOf(o.Edition));
    out.Input = in.Input;
    const SaveResult saved = WriteInputDataFile(out.Input, out.Rules, o.Files[1]);
    if (!saved.Saved) {
        std::fprintf(stderr, "keltra-batch: %s could not be written (%s).\n", Shown(o.Files[1]).c_str(),
                     Shown(saved.Reason).c_str());
        return ExitFailure;
    }
    return 0;
}
