#include "core/climate/ClimateFile.h"

#include <cfloat>
#include <cmath>

#include "core/session/EditionRules.h"
#include "core/session/FileNames.h"
#include "core/session/ProgramState.h"
#include "core/session/UserPrompts.h"
#include "core/text/TokenReader.h"

namespace {

// A value beyond the 32-bit range cannot be held: it reads as 0 like any unreadable number.
float AsHeld(double value) {
    return std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f;
}

ClimateReadResult ReadClimate(TokenReader& r, TClimateData& c, UserPrompts& prompts) {
    std::int32_t n = r.ReadInteger();
    r.SkipLine();
    ClimateReadResult result = ClimateReadResult::Read;
    if (n > ClimateCapacity) {
        prompts.Show(MsgKind::Information, "Too large climate file!", MsgButtons::Ok);
        result = ClimateReadResult::TooLarge;
        n = ClimateCapacity; // the records that fit are kept; the rest are not read
    }
    c.Count = n > 0 ? n : 0;
    for (int k = 1; k <= c.Count; ++k) {
        for (std::vector<float>* column : {&c.Time, &c.Tout, &c.Tin, &c.Iout, &c.Iin, &c.vout, &c.vin, &c.dP})
            (*column)[static_cast<std::size_t>(k)] = AsHeld(r.ReadReal());
        r.SkipLine();
    }
    return result;
}

} // namespace

ClimateFileLocation LocateClimateFile(const EditionRules& rules, const ProgramState& state,
                                      const std::string& climateFileName) {
    if (rules.ClimateInProgramDirectory) return {state.ProgramDirectory, climateFileName, true};
    return {state.InputFolder, climateFileName, false};
}

std::optional<std::string> FindClimateFile(const ClimateFileLocation& where) {
    return FindFile(where.Folder, where.Name);
}

std::string ClimateFilePath(const ClimateFileLocation& where) {
    return FindClimateFile(where).value_or(where.Folder + where.Name);
}

std::string ClimateFileShownName(const ClimateFileLocation& where) {
    return where.FolderShown ? where.Folder + where.Name : where.Name;
}

std::string ClimateMissingMessage(const ClimateFileLocation& where) {
    return "Climate file " + ClimateFileShownName(where) + " does not exist!";
}

ClimateReadResult ReadClimateFile(const std::string& path, TClimateData& c, UserPrompts& prompts,
                                  std::string* reason) {
    auto reader = TokenReader::OpenFile(path, reason);
    if (!reader) {
        c.Count = 0;
        return ClimateReadResult::NotOpened;
    }
    return ReadClimate(*reader, c, prompts);
}

ClimateReadResult ReadClimateText(std::string_view bytes, TClimateData& c, UserPrompts& prompts) {
    TokenReader reader(bytes);
    return ReadClimate(reader, c, prompts);
}

void LoadClimateFile(const ClimateFileLocation& where, TClimateData& c, ProgramState& state,
                     UserPrompts& prompts) {
    const std::optional<std::string> found = FindClimateFile(where);
    std::string reason;
    const ClimateReadResult read =
        ReadClimateFile(found.value_or(ClimateFilePath(where)), c, prompts, &reason);
    if (read == ClimateReadResult::TooLarge) state.RunInputError = true;
    if (read == ClimateReadResult::NotOpened && found) {
        prompts.Show(MsgKind::Information,
                     "Climate file " + ClimateFileShownName(where) + " cannot be read (" + reason + ").",
                     MsgButtons::Ok);
        state.RunInputError = true;
    }
}
