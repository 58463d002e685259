#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/app/ResultsChartData.h"
#include "core/model/Defaults.h"
#include "core/model/InputData.h"
#include "core/session/ProgramState.h"
#include "support/TempDir.h"

namespace {

const std::string DaysFolder = std::string(KELTRA_TEST_DATA) + "/cases/default-days/expected/";

// The data set of the default-days case: the default construction, a print-out every day.
TInputData DaysInput() {
    TInputData in;
    ProgramState state;
    SetDefaults(in, state, KeltraRules());
    in.Startprinttime = 0;
    in.Printinterval = 86400;
    return in;
}

const ResultSeries* Find(const ResultSet& set, const std::string& group, const std::string& name) {
    for (const auto& s : set.Series)
        if (s.Group == group && s.Name == name) return &s;
    return nullptr;
}

TEST(ResultsChartData, SeriesOfAFinishedRun) {
    const ResultSet set = LoadResultSet(DaysFolder, "DAYS", DaysInput());
    EXPECT_TRUE(set.Problems.empty()) << set.Problems.front();
    // 1 layer in MOI and RH, 3 heat flows, 6 boundary means, 5 cell temperatures
    ASSERT_EQ(set.Series.size(), 16u);
    const ResultSeries* w = Find(set, "Layer moisture content (MOI)", "Layer 1");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Unit, "kg/m³");
    ASSERT_EQ(w->Time.size(), 11u);
    EXPECT_EQ(w->Time[1], 86400);
    EXPECT_EQ(w->Values[1], 0.4655);
    const ResultSeries* radiation = Find(set, "Boundary means (BND)", "Outdoor solar radiation");
    ASSERT_TRUE(radiation);
    EXPECT_EQ(radiation->Unit, "W/m²");
    EXPECT_EQ(radiation->Values[1], 189.5206);
    const ResultSeries* cell5 = Find(set, "Cell temperatures (TE2)", "Cell 5 (x = 0.09 m)");
    ASSERT_TRUE(cell5);
    EXPECT_EQ(cell5->Values[1], 17.9419);
    EXPECT_TRUE(Find(set, "Heat flows at the indoor surface (TEM)", "Total Qc + Qa"));
}

TEST(ResultsChartData, WithoutTE2TheTimesComeFromThePrintInterval) {
    TempDir dir;
    std::filesystem::copy_file(DaysFolder + "DAYS.MOI", dir.File("DAYS.MOI"));
    const ResultSet set = LoadResultSet(dir.Path().string() + "/", "DAYS", DaysInput());
    const ResultSeries* w = Find(set, "Layer moisture content (MOI)", "Layer 1");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Time.size(), 11u);
    EXPECT_EQ(w->Time[10], 864000);
    // the missing files are named, and that the times are estimated
    ASSERT_GE(set.Problems.size(), 2u);
    EXPECT_EQ(set.Problems.front(), dir.File("DAYS.TE2") + " cannot be opened (No such file or directory).");
    EXPECT_EQ(set.Problems.back(),
              dir.File("DAYS.TE2") +
                  " lacks some print-outs: their times are taken from the print interval.");
}

TEST(ResultsChartData, MouldIndexFromTheLayerRHWhenNoProfilesWereWritten) {
    const TInputData in = DaysInput();
    const ResultSet set = LoadResultSet(DaysFolder, "DAYS", in);
    const MouldChartSeries m =
        BuildMouldSeries(set, DaysFolder + "NONE.CSV", 3, MouldSensitivity::Sensitive, 1, in);
    EXPECT_TRUE(m.FromLayerRH);
    EXPECT_EQ(m.Series.Name, "Mould index, cell 3, sensitive (layer RH)");
    EXPECT_EQ(m.Series.Time.size(), 11u);
    // RH stays near 50 %: no growth; and daily print-outs are too coarse for the index
    EXPECT_EQ(m.Index.MaxM, 0);
    ASSERT_FALSE(m.Problems.empty());
    EXPECT_EQ(m.Problems.back(), CoarseIntervalWarning);
}

TEST(ResultsChartData, MouldIndexFromTheCellProfiles) {
    TempDir dir;
    std::string csv = "time [s],cell,layer,x [m],T [C],RH [%],w [kg/m3],v [g/m3]\r\n";
    for (int h = 0; h <= 168; ++h)
        csv += std::to_string(h * 3600) + ",1,1,0.01,20,97,1,1\r\n";
    const std::string path = dir.Write("P.CSV", csv);
    const TInputData in = DaysInput();
    const MouldChartSeries m = BuildMouldSeries(ResultSet{}, path, 1, MouldSensitivity::VerySensitive, 1, in);
    EXPECT_FALSE(m.FromLayerRH);
    EXPECT_TRUE(m.Problems.empty());
    EXPECT_NEAR(m.Index.MaxM, 0.67407, 2e-4);
}

TEST(ResultsChartData, AxesAndTimeUnits) {
    const struct {
        const char* name;
        std::vector<std::string> units;
        std::vector<AxisSide> sides;
    } rows[] = {
        {"one unit", {"%", "%"}, {AxisSide::Left, AxisSide::Left}},
        {"two units", {"kg/m³", "%", "kg/m³"}, {AxisSide::Left, AxisSide::Right, AxisSide::Left}},
        {"a third unit has no axis",
         {"kg/m³", "%", "°C", "%"},
         {AxisSide::Left, AxisSide::Right, AxisSide::None, AxisSide::Right}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(AssignAxes(r.units), r.sides);
    }
    EXPECT_DOUBLE_EQ(TimeInUnit(86400 * 365.0, ResultTimeUnit::Years), 1);
    EXPECT_DOUBLE_EQ(TimeInUnit(86400 * 365.0 / 12, ResultTimeUnit::Months), 1);
    EXPECT_DOUBLE_EQ(TimeInUnit(129600, ResultTimeUnit::Days), 1.5);
    EXPECT_STREQ(TimeAxisTitle(ResultTimeUnit::Months), "t (months)");
}

} // namespace
