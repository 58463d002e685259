#include <gtest/gtest.h>

#include "core/app/ClimateChartData.h"
#include "core/climate/ClimateData.h"

namespace {

// An hourly year: Tout swings, the sun on the outdoor surface is off all year.
TClimateData HourlyYear() {
    TClimateData c;
    c.Count = 8761;
    for (std::size_t k = 1; k <= 8761; ++k) {
        c.Time[k] = static_cast<float>((k - 1) * 3600);
        c.Tout[k] = static_cast<float>(k % 24) - 5;
        c.Tin[k] = 20;
        c.Iout[k] = 0;
        c.Iin[k] = static_cast<float>(k % 3);
        c.vout[k] = 0.004f;
        c.vin[k] = 0.008f;
        c.dP[k] = 0;
    }
    return c;
}

std::array<bool, ClimateSeriesCount> Only(std::initializer_list<int> series) {
    std::array<bool, ClimateSeriesCount> checked{};
    for (int i : series)
        checked[static_cast<std::size_t>(i - 1)] = true;
    return checked;
}

} // namespace

TEST(ClimateChartData, SeriesTitlesColoursAndAxes) {
    const struct {
        const char* box;
        const char* title;
        int r, g, b;
        bool right;
    } rows[] = {
        {"T outdoor", "T outdoor, [°C]", 255, 0, 0, false},
        {"I outdoor", "I outdoor, [W/m²]", 0, 0, 255, true},
        {"v, outdoor", "v outdoor, [g/m³]", 0, 128, 64, false},
        {"dP", "dP [Pa]", 0, 0, 0, false},
        {"T indoor", "T indoor, [°C]", 255, 0, 0, false},
        {"I, indoor", "I indoor, [W/m²]", 0, 0, 255, true},
        {"v, indoor", "v indoor, [g/m³]", 0, 128, 64, false},
    };
    for (int i = 0; i < ClimateSeriesCount; ++i) {
        SCOPED_TRACE(i + 1);
        const ClimateSeriesLook& s = ClimateSeries(i);
        EXPECT_STREQ(s.CheckBoxCaption, rows[i].box);
        EXPECT_STREQ(s.Title, rows[i].title);
        EXPECT_EQ(s.Red, rows[i].r);
        EXPECT_EQ(s.Green, rows[i].g);
        EXPECT_EQ(s.Blue, rows[i].b);
        EXPECT_EQ(s.RightAxis, rows[i].right);
    }
}

TEST(ClimateChartData, TimeUnitsScaleEveryX) {
    const TClimateData c = HourlyYear();
    const struct {
        ClimateTimeUnit unit;
        const char* title;
        double scale;
    } rows[] = {
        {ClimateTimeUnit::TimeString, "t", 1},
        {ClimateTimeUnit::Hours, "t [h]", 3600},
        {ClimateTimeUnit::Days, "t [days]", 86400},
        {ClimateTimeUnit::Months, "t [months]", 2628000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        const ClimateChartData d = BuildClimateChart(c, Only({1, 3}), r.unit);
        EXPECT_EQ(d.BottomTitle, r.title);
        ASSERT_EQ(d.Points[0].size(), 8761u);
        EXPECT_TRUE(d.Points[1].empty());
        for (std::size_t k = 1; k <= 8761; k += 997)
            EXPECT_DOUBLE_EQ(d.Points[0][k - 1].X, c.Time[k] / r.scale);
        EXPECT_DOUBLE_EQ(d.Points[2][0].Y, 1000 * 0.004f); // g/m3
        ASSERT_TRUE(d.Bottom);
        EXPECT_DOUBLE_EQ(d.Bottom->Max, 31536000 / r.scale);
    }
    const auto months = BuildClimateChart(c, Only({1}), ClimateTimeUnit::Months);
    const auto days = BuildClimateChart(c, Only({1}), ClimateTimeUnit::Days);
    EXPECT_NEAR(days.Points[0][100].X, months.Points[0][100].X * 2628000 / 86400, 1e-9);
}

TEST(ClimateChartData, FlatSeriesGetATenUnitRange) {
    const TClimateData c = HourlyYear();
    const struct {
        const char* name;
        std::array<bool, ClimateSeriesCount> checked;
        std::optional<AxisRange> left, right;
    } rows[] = {
        {"only I outdoor, zero all year", Only({2}), std::nullopt, AxisRange{-5, 5, true}},
        {"I indoor varies", Only({6}), std::nullopt, AxisRange{0, 2, false}},
        {"dP flat on the left", Only({4}), AxisRange{-5, 5, true}, std::nullopt},
        {"T indoor flat", Only({5}), AxisRange{15, 25, true}, std::nullopt},
        {"T outdoor with v: scaled to the data", Only({1, 3}), AxisRange{-5, 18, false}, std::nullopt},
        {"nothing checked", Only({}), std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const ClimateChartData d = BuildClimateChart(c, r.checked, ClimateTimeUnit::Days);
        for (const auto& [got, want] : {std::pair{d.Left, r.left}, std::pair{d.Right, r.right}}) {
            ASSERT_EQ(got.has_value(), want.has_value());
            if (!want) continue;
            EXPECT_DOUBLE_EQ(got->Min, want->Min);
            EXPECT_DOUBLE_EQ(got->Max, want->Max);
            EXPECT_EQ(got->Fixed, want->Fixed);
        }
    }
    TClimateData empty;
    const ClimateChartData none = BuildClimateChart(empty, Only({1, 2}), ClimateTimeUnit::Hours);
    EXPECT_TRUE(none.Points[0].empty());
    EXPECT_FALSE(none.Left);
    EXPECT_FALSE(none.Bottom);
}

TEST(ClimateChartData, BottomTicks) {
    const struct {
        const char* name;
        double lo, hi;
        ClimateTimeUnit unit;
        std::vector<std::string> labels;
    } rows[] = {
        {"a year in months", 0, 12, ClimateTimeUnit::Months, {"0", "2", "4", "6", "8", "10", "12"}},
        {"a year as time text",
         0,
         31536000,
         ClimateTimeUnit::TimeString,
         {"0s", "2q", "4q", "6q", "8q", "10q", "1y"}},
        {"two days as time text",
         0,
         172800,
         ClimateTimeUnit::TimeString,
         {"0s", "6h", "12h", "18h", "1d", "1d6h", "1d12h", "1d18h", "2d"}},
        {"hours, not from zero", 1.5, 7.2, ClimateTimeUnit::Hours, {"2", "3", "4", "5", "6", "7"}},
        {"an empty range", 5, 5, ClimateTimeUnit::Days, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> labels;
        for (const AxisTick& t : ClimateTimeTicks(r.lo, r.hi, r.unit, 8))
            labels.push_back(t.Label);
        EXPECT_EQ(labels, r.labels);
    }
}
