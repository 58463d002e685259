/*
 * Tests ImplausibleValues, which warns about values of the layers in use that look typed in
 * another unit or lie past a physical bound. Each case starts from the default data with four
 * layers, changes one value and compares the exact list of warnings. The second test fixes the
 * order in which several warnings come.
 */
#include "core/model/Plausibility.h"

#include <gtest/gtest.h>

#include "core/model/Defaults.h"
#include "core/model/InputData.h"
#include "core/session/ProgramState.h"

namespace {

using Texts = std::vector<std::string>;

// The default data set with four layers: nothing doubtful in it.
TInputData FourLayers() {
    TInputData in;
    ProgramState state;
    // Layer indices match the numbers in the warnings, so Layer[3] is reported as "Layer 3", and
    // with NumLayers 4 only Layer[1] to Layer[4] are checked.
    SetDefaults(in, state, KeltraRules());
    in.NumLayers = 4;
    return in;
}

TEST(Plausibility, ValuesInAnotherUnitAreNamedWithTheUnitTheyAreHeldIn) {
    // Each doubtful value has a neighbouring row that passes. Length 1 m, Lambda 400 W/(mK) and
    // Wstart equal to W2 sit exactly on their bounds, so those bounds are inclusive.
    const struct {
        const char* name;
        void (*change)(TLayer&);
        const char* warning; // nullptr: no warning
    } rows[] = {
        {"millimetres typed", [](TLayer& l) { l.Length = 150; },
         "Layer 3: Length 150 m is thicker than 1 m; Length is in m, not mm."},
        {"one metre", [](TLayer& l) { l.Length = 1; }, nullptr},
        {"the list's mm2/s", [](TLayer& l) { l.Dv = 0.00027; },
         "Layer 3: Dv 0.00027 m²/s is above 3e-5 m²/s (still air: about 2.7e-5); Dv is in m²/s, not mm²/s."},
        {"still air", [](TLayer& l) { l.Dv = 2.7e-5; }, nullptr},
        {"conductivity", [](TLayer& l) { l.Lambda = 1600; },
         "Layer 3: Lambda 1600 W/(mK) is above 400 W/(mK); Lambda is in W/(mK)."},
        {"copper", [](TLayer& l) { l.Lambda = 400; }, nullptr},
        {"heat capacity", [](TLayer& l) { l.Capacity = 1.8e9; },
         "Layer 3: Capacity 1.8E9 J/(m³K) is above 1e7 J/(m³K); Capacity is in J/(m³K), not kJ/(m³K)."},
        {"water", [](TLayer& l) { l.Capacity = 4.2e6; }, nullptr},
        {"wetter than w2", [](TLayer& l) { l.Wstart = 1.5; },
         "Layer 3: Wstart 1.5 kg/m³ is above the layer's W2 of 1 kg/m³ at the start."},
        {"at w2", [](TLayer& l) { l.Wstart = 1; }, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TInputData in = FourLayers();
        r.change(in.Layer[3]);
        EXPECT_EQ(ImplausibleValues(in), r.warning ? Texts{r.warning} : Texts{});
    }
}

TEST(Plausibility, EveryDoubtfulValueOfTheLayersInUseLayerByLayer) {
    TInputData in = FourLayers();
    in.Layer[4].Length = 2;
    in.Layer[2].Dv = 1;
    in.Layer[2].Length = 100;
    in.Layer[5].Length = 100; // not in use
    // Warnings come layer by layer and, within a layer, Length before Dv, though Dv was changed
    // first; Layer[5] lies past NumLayers and adds none.
    const Texts warnings = ImplausibleValues(in);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].substr(0, 16), "Layer 2: Length ");
    EXPECT_EQ(warnings[1].substr(0, 12), "Layer 2: Dv ");
    EXPECT_EQ(warnings[2].substr(0, 16), "Layer 4: Length ");
}

} // namespace
