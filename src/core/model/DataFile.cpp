#include "core/model/DataFile.h"

#include <algorithm>

#include "core/climate/ClimateFile.h"
#include "core/model/Defaults.h"
#include "core/session/FileNames.h"
#include "core/session/ProgramState.h"
#include "core/session/UserPrompts.h"
#include "core/text/NumberText.h"
#include "core/text/TokenReader.h"

namespace {

// The longest name or version line kept: a path's limit; the rest of a longer line is skipped.
constexpr std::size_t TextLineLength = 4096;

std::string NameOrDefault(const std::string& line, const char* fallback) {
    std::string name = BareFileName(line);
    return name.empty() ? fallback : name;
}

std::string TrimControls(const std::string& text) {
    const auto isText = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    const auto first = std::find_if(text.begin(), text.end(), isText);
    const auto last = std::find_if(text.rbegin(), text.rend(), isText).base();
    return first < last ? std::string(first, last) : std::string();
}

// What the reader works on.
struct Target {
    TInputData& in;
    ProgramState& state;
    const EditionRules& rules;
};

ReadResult Refuse(const Target& t, UserPrompts& prompts, const char* text, ReadResult result) {
    prompts.Show(MsgKind::Information, text, MsgButtons::Ok);
    SetDefaults(t.in, t.state, t.rules);
    return result;
}

ReadResult ReadInputData(const Target& t, TokenReader& r, UserPrompts& prompts) {
    TInputData& in = t.in;
    // The output and climate names are bare file names: a data file never chooses a folder.
    in.OutputName = NameOrDefault(r.ReadLine(TextLineLength), DefaultOutputName);
    r.ReadLine(TextLineLength); // version text, not examined
    in.ClimateFileName = NameOrDefault(r.ReadLine(TextLineLength), DefaultClimateFileName);
    const ClimateFileLocation climate = LocateClimateFile(t.rules, t.state, in.ClimateFileName);
    if (!FindClimateFile(climate))
        prompts.Show(MsgKind::Information, ClimateMissingMessage(climate), MsgButtons::Ok);

    for (double* time : {&in.Starttime, &in.Stoptime, &in.Startprinttime, &in.Printinterval}) {
        *time = r.ReadReal();
        r.SkipLine();
    }

    const std::int32_t n = r.ReadInteger();
    r.SkipLine();
    if (n > MaxLayers) return Refuse(t, prompts, "Too many layers!", ReadResult::TooManyLayers);
    if (n < 1)
        return Refuse(t, prompts, "Too few layers! The number of layers must be 1 to 20.",
                      ReadResult::BadLayerCount);
    in.NumLayers = n;

    const auto readRow = [&](double TLayer::*field) {
        for (int j = 1; j <= n; ++j)
            in.Layer[j].*field = r.ReadReal();
        r.SkipLine();
    };
    readRow(&TLayer::Length);
    for (int j = 1; j <= n; ++j)
        in.Layer[j].Cells = r.ReadInteger();
    r.SkipLine();
    for (auto field : {&TLayer::Lambda, &TLayer::Capacity, &TLayer::Tstart, &TLayer::Dv, &TLayer::Phi,
                       &TLayer::W1, &TLayer::W2, &TLayer::Wstart})
        readRow(field);

    const auto readPair = [&](double& a, double& b) {
        a = r.ReadReal();
        b = r.ReadReal();
        r.SkipLine();
    };
    readPair(in.FilmThicknessOut, in.FilmThicknessIn);
    readPair(in.FilmLambdaOut, in.FilmLambdaIn);
    readPair(in.FilmDvOut, in.FilmDvIn);

    in.ReferenceTemperature = r.ReadReal();
    for (int reserved = 0; reserved < 3; ++reserved)
        r.ReadReal();
    r.SkipLine();

    in.SunAbsorptionOut = SunAbsorptionAsHeld(t.rules, r.ReadReal());
    in.SunAbsorptionIn = SunAbsorptionAsHeld(t.rules, r.ReadReal());
    in.AirFlowResistance = r.ReadReal();
    r.SkipLine();

    in.UseAnnualCyclicClimate = r.ReadInteger() == 1;
    r.SkipLine();

    if (r.AtEnd()) {
        in.UseFixedMoistureSupply = false;
    } else {
        const double supply = r.ReadReal();
        r.SkipLine();
        in.UseFixedMoistureSupply = supply >= 0;
        in.MoistureSupply = supply >= 0 ? supply : 0.004;
    }

    if (t.rules.WritesMaterialNames) {
        for (int j = 1; j <= n && !r.AtEnd(); ++j) {
            const std::string name = TrimControls(r.ReadText(MaterialNameLength));
            r.SkipLine();
            in.Layer[j].MaterialName.Text = name.empty() ? "none" : name;
        }
    }
    return ReadResult::Read;
}

} // namespace

ReadResult ReadInputDataFile(TInputData& in, ProgramState& state, const EditionRules& rules,
                             const std::string& path, UserPrompts& prompts) {
    auto reader = TokenReader::OpenFile(path);
    if (!reader) return ReadResult::NotOpened;
    return ReadInputData({in, state, rules}, *reader, prompts);
}

ReadResult ReadInputDataText(TInputData& in, ProgramState& state, const EditionRules& rules,
                             std::string_view bytes, UserPrompts& prompts) {
    TokenReader reader(bytes);
    return ReadInputData({in, state, rules}, reader, prompts);
}

std::string InputDataFileText(const TInputData& in, const EditionRules& rules) {
    const int n = std::clamp<int>(in.NumLayers, 0, MaxLayers);
    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    const auto row = [&](auto value) {
        std::string text;
        for (int j = 1; j <= n; ++j) {
            if (j > 1) text.push_back(' ');
            text += value(in.Layer[j]);
        }
        line(text);
    };
    const auto realRow = [&](double TLayer::*field) {
        row([field](const TLayer& l) { return FormatRealR(l.*field); });
    };

    line(in.OutputName);
    line(rules.DataFileVersion);
    line(in.ClimateFileName);
    line(FormatRealR(in.Starttime));
    line(FormatRealR(in.Stoptime));
    line(FormatRealR(in.Startprinttime));
    line(FormatRealR(in.Printinterval));
    line(std::to_string(in.NumLayers));
    realRow(&TLayer::Length);
    row([](const TLayer& l) { return std::to_string(l.Cells); });
    for (auto field : {&TLayer::Lambda, &TLayer::Capacity, &TLayer::Tstart, &TLayer::Dv, &TLayer::Phi,
                       &TLayer::W1, &TLayer::W2, &TLayer::Wstart})
        realRow(field);
    line(FormatRealR(in.FilmThicknessOut) + " " + FormatRealR(in.FilmThicknessIn));
    line(FormatRealR(in.FilmLambdaOut) + " " + FormatRealR(in.FilmLambdaIn));
    line(FormatRealR(in.FilmDvOut) + " " + FormatRealR(in.FilmDvIn));
    line(FormatRealR(in.ReferenceTemperature) + " 1 1 1");
    line(FormatRealR(SunAbsorptionAsHeld(rules, in.SunAbsorptionOut)) + " " +
         FormatRealR(SunAbsorptionAsHeld(rules, in.SunAbsorptionIn)) + " " +
         FormatRealR(in.AirFlowResistance));
    line(in.UseAnnualCyclicClimate ? "1" : "0");
    line(in.UseFixedMoistureSupply ? FormatRealR(in.MoistureSupply) : "-1 (no moisture supply)");
    if (rules.WritesMaterialNames)
        for (int j = 1; j <= n; ++j)
            line(in.Layer[j].MaterialName.Text);
    return out;
}

SaveResult WriteInputDataFile(const TInputData& in, const EditionRules& rules, const std::string& path) {
    return SaveFileSafely(path, InputDataFileText(in, rules));
}
