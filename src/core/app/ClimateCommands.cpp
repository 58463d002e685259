#include "core/app/ClimateCommands.h"

#include "core/app/FileCommands.h"
#include "core/climate/ClimateFile.h"
#include "core/climate/ClimateRange.h"
#include "core/engine/Session.h"
#include "core/session/FileNames.h"
#include "core/session/UserPrompts.h"
#include "core/text/TokenReader.h"

namespace {
ClimateFileLocation Where(const Session& s) {
    return LocateClimateFile(s.Rules, s.State, s.Input.ClimateFileName);
}
} // namespace

std::string ClimateNotFoundMessage(const Session& s) {
    // The classic edition, which looks the file up by its bare name, says so as its run check does.
    if (!s.Rules.ClimateInProgramDirectory) return ClimateMissingMessage(Where(s));
    return "Could not find climate file " + ClimateFileShownName(Where(s)) + "!";
}

std::string ClimateUnreadableMessage(const Session& s) {
    return "Could not read climate file " + ClimateFileShownName(Where(s)) + "!";
}

std::string ClimateSamplesMessage(int count) {
    return "Number of samples : " + std::to_string(count) + " (Max=8761)";
}

bool ChooseClimateFile(Session& s, UserPrompts& prompts) {
    FileDialogOptions o;
    o.Title = "Open climate file";
    o.DefaultExtension = "cli";
    o.Filters = {{"Climate file", "*.cli"}};
    o.FileName = s.State.ProgramDirectory + s.Input.ClimateFileName;
    o.MustExist = false;
    const auto chosen = ChooseFileFollowingFolder(prompts, s.State, o);
    if (!chosen) return false;
    s.Input.ClimateFileName = UpperCase(BareFileName(*chosen));
    s.State.InputChangedSinceRun = true;
    s.State.DataSaved = false;
    return true;
}

std::optional<std::string> ClimateFileToView(const Session& s, UserPrompts& prompts) {
    auto path = FindClimateFile(Where(s));
    if (!path) prompts.Show(MsgKind::Information, ClimateNotFoundMessage(s), MsgButtons::Ok);
    return path;
}

bool LoadClimateForView(Session& s, UserPrompts& prompts, const std::function<void(bool visible)>& status) {
    const auto path = ClimateFileToView(s, prompts);
    if (!path) return false;
    s.State.RunInputError = false;
    if (status) status(true);
    const ClimateReadResult result = ReadClimateFile(*path, s.Climate, prompts);
    if (status) status(false);
    if (result == ClimateReadResult::TooLarge) s.State.RunInputError = true;
    if (result == ClimateReadResult::NotOpened) {
        prompts.Show(MsgKind::Information, ClimateUnreadableMessage(s), MsgButtons::Ok);
        return false;
    }
    return true;
}

void ValidateClimateFile(Session& s, UserPrompts& prompts, const std::function<void(bool visible)>& status) {
    if (!LoadClimateForView(s, prompts, status)) return;
    // The count as line 1 announces it, also when the file holds more than could be read.
    int announced = s.Climate.Count;
    if (s.State.RunInputError) {
        if (auto reader = TokenReader::OpenFile(ClimateFilePath(Where(s)))) announced = reader->ReadInteger();
    }
    prompts.Show(MsgKind::Information, ClimateSamplesMessage(announced), MsgButtons::Ok);
    // A value far outside the physical range is a broken file; the run would refuse it.
    if (const auto fault = FirstOutOfRangeValue(s.Climate))
        prompts.Show(MsgKind::Information, ClimateRangeMessage(ClimateFileShownName(Where(s)), *fault),
                     MsgButtons::Ok);
}
