// Any bytes as an input data file, read by both editions: no crash, no read out of bounds,
// a data set that stays within its limits, and a written file that reads back to itself.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietPrompts.h"
#include "Require.h"
#include "classic/core/OstrumRules.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "core/text/PrintableText.h"

namespace {

bool Finite(const TInputData& in) {
    bool ok = std::isfinite(in.Starttime) && std::isfinite(in.Stoptime) && std::isfinite(in.Startprinttime) &&
              std::isfinite(in.Printinterval) && std::isfinite(in.FilmThicknessOut) &&
              std::isfinite(in.FilmThicknessIn) && std::isfinite(in.FilmLambdaOut) &&
              std::isfinite(in.FilmLambdaIn) && std::isfinite(in.FilmDvOut) && std::isfinite(in.FilmDvIn) &&
              std::isfinite(in.ReferenceTemperature) && std::isfinite(in.SunAbsorptionOut) &&
              std::isfinite(in.SunAbsorptionIn) && std::isfinite(in.AirFlowResistance) &&
              std::isfinite(in.MoistureSupply);
    for (const TLayer& l : in.Layer)
        for (double v : {l.Length, l.Lambda, l.Capacity, l.Tstart, l.Dv, l.Phi, l.W1, l.W2, l.Wstart})
            ok = ok && std::isfinite(v);
    return ok;
}

void ReadAs(EditionRules rules, std::string_view bytes) {
    Session s(std::move(rules));
    s.State.ProgramDirectory = "/nonexistent-keltra-fuzz-folder/";
    SetDefaults(s.Input, s.State, s.Rules);
    QuietPrompts prompts;
    ReadInputDataText(s.Input, s.State, s.Rules, bytes, prompts);
    const TInputData& in = s.Input;
    Require(in.NumLayers >= 1 && in.NumLayers <= MaxLayers);
    Require(Finite(in));
    // File names hold no folder part and no control character, and are never empty.
    for (const std::string* name : {&in.OutputName, &in.ClimateFileName}) {
        Require(name->find_first_of("/\\") == std::string::npos);
        Require(std::none_of(name->begin(), name->end(), IsControlChar));
        Require(!name->empty() && *name != "." && *name != "..");
    }
    for (const TLayer& l : in.Layer)
        Require(l.MaterialName.Text.size() <= MaterialNameLength);

    // What is written reads back to the same file.
    const std::string first = InputDataFileText(in, s.Rules);
    Require(ReadInputDataText(s.Input, s.State, s.Rules, first, prompts) == ReadResult::Read);
    Require(InputDataFileText(s.Input, s.Rules) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs(KeltraRules(), bytes);
    ReadAs(OstrumRules(), bytes);
    return 0;
}
