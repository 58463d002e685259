#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/engine/MouldIndex.h"

namespace {

// Hourly samples of constant conditions over `hours`.
MouldSeries Constant(MouldSensitivity c, double T, double RH, int hours, double decline = 1) {
    std::vector<double> t, Ts, RHs;
    for (int h = 0; h <= hours; ++h) {
        t.push_back(3600.0 * h);
        Ts.push_back(T);
        RHs.push_back(RH);
    }
    return MouldIndexSeries(t, Ts, RHs, c, decline);
}

TEST(MouldIndex, CriticalHumidity) {
    const struct {
        const char* name;
        MouldSensitivity c;
        double T, expected;
    } rows[] = {
        {"0 C, the curve starts at 100 %", MouldSensitivity::VerySensitive, 0, 100},
        {"5 C on the curve", MouldSensitivity::VerySensitive, 5, 88.01625},
        {"20 C on the curve", MouldSensitivity::Sensitive, 20, 80.04},
        {"above 20 C the class minimum", MouldSensitivity::VerySensitive, 25, 80},
        {"10 C: the curve's 82.03 % is below the resistant classes' 85 %", MouldSensitivity::MediumResistant,
         10, 85},
        {"resistant above 20 C", MouldSensitivity::Resistant, 30, 85},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(CriticalRH(r.c, r.T), r.expected, 1e-9);
    }
}

// Mmax = A + B r - C r^2 with r = (RHcrit - RH) / (RHcrit - 100), worked out at 25 C.
TEST(MouldIndex, LimitAtAGivenHumidity) {
    const struct {
        const char* name;
        MouldSensitivity c;
        double RH, expected;
    } rows[] = {
        {"very sensitive, 90 %: 1 + 7/2 - 2/4", MouldSensitivity::VerySensitive, 90, 4.0},
        {"very sensitive, 100 %: 1 + 7 - 2", MouldSensitivity::VerySensitive, 100, 6.0},
        {"very sensitive at RHcrit: A", MouldSensitivity::VerySensitive, 80, 1.0},
        {"sensitive, 90 %: 0.3 + 6/2 - 1/4", MouldSensitivity::Sensitive, 90, 3.05},
        {"medium resistant, 90 %: 5/3 - 1.5/9", MouldSensitivity::MediumResistant, 90, 1.5},
        {"resistant, 100 %: 3 - 1", MouldSensitivity::Resistant, 100, 2.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(MouldIndexLimit(r.c, 25, r.RH), r.expected, 1e-12);
    }
}

// 20 C and 97 %: 7 exp(-0.68 ln 20 - 13.9 ln 97 + 66.02) = 10.3847 days to M = 1 at k1 = k2 = 1,
// so a week grows M by 7 / 10.3847 = 0.67407 times k1 (k2 stays above 0.9999 this far below
// Mmax = 5.50).
TEST(MouldIndex, GrowthOverAWeek) {
    const struct {
        const char* name;
        MouldSensitivity c;
        double expected, tolerance;
    } rows[] = {
        {"very sensitive, k1 = 1", MouldSensitivity::VerySensitive, 0.67407, 2e-4},
        {"sensitive, k1 = 0.578", MouldSensitivity::Sensitive, 0.578 * 0.67407, 2e-4},
        // Mmax = 3.04 at 97 % takes k2 to 0.99908
        {"medium resistant, k1 = 0.072", MouldSensitivity::MediumResistant, 0.072 * 0.67407 * 0.99908, 1e-5},
        // Mmax = 1.76: k2 goes from 0.9825 to 0.9817
        {"resistant, k1 = 0.033", MouldSensitivity::Resistant, 0.033 * 0.67407 * 0.9821, 2e-5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const MouldSeries s = Constant(r.c, 20, 97, 7 * 24);
        EXPECT_NEAR(s.M.back(), r.expected, r.tolerance);
        EXPECT_DOUBLE_EQ(s.MaxM, s.M.back());
        EXPECT_DOUBLE_EQ(s.MaxTime, 7 * 24 * 3600.0);
        EXPECT_FALSE(s.CoarseInterval);
    }
}

TEST(MouldIndex, NoGrowthBelowTheCriticalHumidityOrOutsideTheTemperatureRange) {
    EXPECT_EQ(Constant(MouldSensitivity::VerySensitive, 25, 79.9, 24 * 30).MaxM, 0);
    EXPECT_EQ(Constant(MouldSensitivity::VerySensitive, 0, 99, 24 * 30).MaxM, 0);
    EXPECT_EQ(Constant(MouldSensitivity::VerySensitive, 50, 99, 24 * 30).MaxM, 0);
    // medium resistant at RHcrit + 1: Mmax = 5/15 - 1.5/225 = 0.327 > 0, so it grows a little
    EXPECT_GT(Constant(MouldSensitivity::MediumResistant, 25, 86, 24 * 30).MaxM, 0);
}

TEST(MouldIndex, ApproachesItsLimitWithoutPassingIt) {
    const MouldSeries s = Constant(MouldSensitivity::VerySensitive, 25, 90, 24 * 365 * 2);
    EXPECT_NEAR(s.M.back(), 4.0, 0.01);
    EXPECT_LE(s.MaxM, 4.0);
}

// From M = 3 in dry air: 0.00133 per hour for 6 hours, nothing up to 24 hours, then 0.000667
// per hour; all times the decline coefficient.
TEST(MouldIndex, DeclinePeriods) {
    const struct {
        const char* name;
        int hours;
        bool oneStep;
        double decline, expected;
    } rows[] = {
        {"3 h", 3, false, 1, 3 - 3 * 0.00133},
        {"6 h", 6, false, 1, 3 - 6 * 0.00133},
        {"24 h: no decline after the first 6", 24, false, 1, 3 - 6 * 0.00133},
        {"48 h", 48, false, 1, 3 - 6 * 0.00133 - 24 * 0.000667},
        {"48 h in one step", 48, true, 1, 3 - 6 * 0.00133 - 24 * 0.000667},
        {"48 h, decline coefficient 0.5", 48, false, 0.5, 3 - 0.5 * (6 * 0.00133 + 24 * 0.000667)},
        {"a year: not below 0", 24 * 365, false, 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        MouldIndex m(MouldSensitivity::VerySensitive, r.decline, 3);
        if (r.oneStep)
            m.Step(r.hours, 20, 50);
        else
            for (int h = 0; h < r.hours; ++h)
                m.Step(1, 20, 50);
        EXPECT_NEAR(m.M(), r.expected, 1e-12);
    }
}

TEST(MouldIndex, ADryPeriodStartsAgainAfterGrowth) {
    MouldIndex m(MouldSensitivity::VerySensitive, 1, 3);
    m.Step(30, 20, 50); // into the slow decline
    m.Step(1, 25, 95);  // growth ends the dry period
    const double after = m.M();
    m.Step(6, 20, 50); // the fast decline again
    EXPECT_NEAR(m.M(), after - 6 * 0.00133, 1e-12);
}

TEST(MouldIndex, WarnsAboutIntervalsLongerThanAnHour) {
    const std::vector<double> t{0, 3600, 3600 + 3 * 3600};
    const std::vector<double> T{20, 20, 20}, RH{97, 97, 97};
    const MouldSeries s = MouldIndexSeries(t, T, RH, MouldSensitivity::VerySensitive, 1);
    EXPECT_TRUE(s.CoarseInterval);
    // the index is still worked out, in hourly sub-steps
    EXPECT_NEAR(s.M.back(), 4 * 0.67407 / (7 * 24), 1e-5);
}

// The print times are held in a 32-bit clock: ten years in, hourly print-outs lie 3584 or
// 3616 s apart. They are still hourly.
TEST(MouldIndex, HourlyPrintOutsLongIntoARunAreStillHourly) {
    MouldIndexTracker tracker(MouldSensitivity::VerySensitive, 1);
    for (int h = 0; h <= 10 * 8760; ++h)
        tracker.Add(static_cast<float>(h * 3600.0), 20, 50);
    EXPECT_FALSE(tracker.CoarseInterval());
    tracker.Add(static_cast<float>((10 * 8760 + 2) * 3600.0), 20, 50);
    EXPECT_TRUE(tracker.CoarseInterval());
}

TEST(MouldIndex, ClassNames) {
    EXPECT_EQ(ParseMouldSensitivity("sensitive"), MouldSensitivity::Sensitive);
    EXPECT_EQ(ParseMouldSensitivity("very-sensitive"), MouldSensitivity::VerySensitive);
    EXPECT_EQ(ParseMouldSensitivity("Medium resistant"), MouldSensitivity::MediumResistant);
    EXPECT_EQ(ParseMouldSensitivity("resistant"), MouldSensitivity::Resistant);
    EXPECT_FALSE(ParseMouldSensitivity("durable"));
}

} // namespace
