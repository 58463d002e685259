#include "core/climate/ClimateFile.h"

#include <cfloat>
#include <cmath>

#include "core/app/FileNames.h"
#include "core/app/Session.h"
#include "core/app/UserPrompts.h"
#include "core/text/TokenReader.h"

namespace {

std::string ClimateFolder(const Session& s) {
    return s.Rules.ClimateInProgramDirectory ? s.State.ProgramDirectory : std::string();
}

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

std::optional<std::string> FindClimateFile(const Session& s) {
    return FindFile(ClimateFolder(s), s.Input.ClimateFileName);
}

std::string ClimateFilePath(const Session& s) {
    return FindClimateFile(s).value_or(ClimateFolder(s) + s.Input.ClimateFileName);
}

std::string ClimateFileShownName(const Session& s) {
    return ClimateFolder(s) + s.Input.ClimateFileName;
}

std::string ClimateMissingMessage(const Session& s) {
    return "Climate file " + ClimateFileShownName(s) + " does not exist!";
}

ClimateReadResult ReadClimateFile(const std::string& path, TClimateData& c, UserPrompts& prompts) {
    auto reader = TokenReader::OpenFile(path);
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

void LoadClimateFile(Session& s, UserPrompts& prompts) {
    if (ReadClimateFile(ClimateFilePath(s), s.Climate, prompts) == ClimateReadResult::TooLarge)
        s.State.RunInputError = true;
}
