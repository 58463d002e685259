// The data shipped beside the programs: the material list, the default climate file and the
// default case.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/climate/ClimateFile.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/Moisture.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "core/session/EditionRules.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"

namespace {

const std::string DataFolder = std::string(KELTRA_SOURCE_DIR) + "/data/";

TEST(DataFiles, EveryMaterialLineReadsWithinTheTableRanges) {
    const auto lines = LoadMaterialList(DataFolder);
    ASSERT_TRUE(lines.has_value());
    EXPECT_GE(lines->size(), 30u);
    std::set<std::string> names;
    for (const std::string& line : *lines) {
        SCOPED_TRACE(line);
        // The layer keeps the first 50 characters: the whole line, numbers included.
        EXPECT_LE(line.size(), 50u);
        std::array<float, 6> v{};
        ASSERT_TRUE(ReadMaterialValues(line, v));
        const float dv = v[0], phi = v[1], w1 = v[2], w2 = v[3], lambda = v[4], capacity = v[5];
        EXPECT_GE(dv, 1e-4f); // [mm2/s] from vapour tight (mu 100 000) ...
        EXPECT_LE(dv, 27.0f); // ... to still air
        EXPECT_GE(phi, 1.0f); // [%] the table accepts 1 to 99
        EXPECT_LE(phi, 99.0f);
        EXPECT_GT(w1, 0.0f);     // [kg/m3] a curve through (w1, Phi) needs w1 > 0
        EXPECT_LT(w1, w2);       // and w2 above w1, as the table's close check requires
        EXPECT_GT(lambda, 0.0f); // [W/(m K)]
        EXPECT_LE(lambda, 5.0f);
        EXPECT_GE(capacity, 0.0001f); // [MJ/(m3 K)] the table accepts 0.0001 to 9999
        EXPECT_LE(capacity, 5.0f);
        std::string name = line;
        for (int i = 0; i < 6; ++i) {
            float ignored = 0;
            TakeLastNumber(name, ignored);
        }
        EXPECT_TRUE(names.insert(name).second) << "name used twice";
    }
}

TEST(DataFiles, CanadaClimateLoadsWithPlausibleOttawaValues) {
    Session s(KeltraRules());
    s.State.ProgramDirectory = DataFolder;
    s.Input.ClimateFileName = "CANADA.CLI";
    ScriptedPrompts prompts;
    LoadClimateFile(LocateClimateFile(s.Rules, s.State, s.Input.ClimateFileName), s.Climate, s.State,
                    prompts);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_FALSE(s.State.RunInputError);
    const TClimateData& c = s.Climate;
    ASSERT_EQ(c.Count, 8761);

    double januaryTout = 0, julyTout = 0, radiation = 0;
    for (int k = 1; k <= c.Count; ++k) {
        const auto u = static_cast<std::size_t>(k);
        SCOPED_TRACE("record " + std::to_string(k));
        ASSERT_EQ(c.Time[u], static_cast<float>((k - 1) * 3600.0));
        ASSERT_GE(c.Tout[u], -40.0f);
        ASSERT_LE(c.Tout[u], 40.0f);
        ASSERT_GE(c.Tin[u], 20.0f); // EN 15026 normal load: 20 to 25 C
        ASSERT_LE(c.Tin[u], 25.0f);
        ASSERT_GE(c.Iout[u], 0.0f);
        ASSERT_LE(c.Iout[u], 1100.0f);
        ASSERT_EQ(c.Iin[u], 0.0f);
        ASSERT_EQ(c.dP[u], 0.0f);
        // Relative humidities on the program's curve: outdoors as the weather file, indoors 30-60 %.
        const double rhOut = c.vout[u] / SaturationVapourContent(SaturationCurve::TwoBranch, c.Tout[u]);
        const double rhIn = c.vin[u] / SaturationVapourContent(SaturationCurve::TwoBranch, c.Tin[u]);
        ASSERT_GT(rhOut, 0.15);
        ASSERT_LT(rhOut, 1.0001);
        ASSERT_GT(rhIn, 0.2999);
        ASSERT_LT(rhIn, 0.6001);
        if (k <= 744)
            januaryTout += c.Tout[u] / 744.0;
        else if (k > 4344 && k <= 5088)
            julyTout += c.Tout[u] / 744.0;
        if (k < c.Count) radiation += c.Iout[u] * 3600.0 / 3.6e6;
    }
    EXPECT_NEAR(januaryTout, -10.5, 1.0);
    EXPECT_NEAR(julyTout, 20.7, 1.0);
    EXPECT_GT(radiation, 800); // [kWh/m2] on a vertical south wall in a year
    EXPECT_LT(radiation, 1400);
    // The year closes: the last record repeats the first.
    EXPECT_EQ(c.Tout[8761], c.Tout[1]);
    EXPECT_EQ(c.vout[8761], c.vout[1]);
}

// DEFAULT.DAT is the data set the program starts with, so the package's example case runs what F9
// runs on a fresh start.
TEST(DataFiles, DefaultCaseIsTheDefaultDataSet) {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    std::ifstream file(DataFolder + "DEFAULT.DAT", std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(shipped, InputDataFileText(s.Input, s.Rules));
    EXPECT_EQ(shipped, DefaultDataFile());
}

} // namespace
