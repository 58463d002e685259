#include <gtest/gtest.h>

#include "core/app/AxisTicks.h"
#include "core/app/ProfileChartData.h"

TEST(AxisTicks, RoundStepsForTheSpansUsersMet) {
    const struct {
        const char* what;
        double span;
        bool whole;
        double step;
    } rows[] = {
        {"results chart, -4.6 to 45.6 degrees", 50.2, false, 10},
        {"a year in days", 365, true, 50},
        {"half a year in days", 182.5, true, 25},
        {"two weeks in days", 14, true, 2},
        {"three days", 3, true, 1},
        {"half a day: never below a whole day", 0.5, true, 1},
        {"a year in months", 12, true, 2},
        {"a zoomed climate chart, 12.7 to 27.4", 14.7, false, 2},
        {"a zoomed climate chart, 9 to 11.5 degrees", 2.5, false, 0.5},
        {"2.5 steps allowed where not whole", 22, false, 2.5},
        {"a thin wall in metres", 0.012, false, 0.002},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_DOUBLE_EQ(RoundTickStep(r.span, 9, r.whole), r.step);
    }
    // The profile chart's x axis takes the same steps.
    for (double span : {0.001, 0.012, 0.15, 0.9, 1.0, 3.7})
        EXPECT_DOUBLE_EQ(AxisTickStep(span), RoundTickStep(span));
}

TEST(AxisTicks, FewerTicksWhereTheLabelsHaveLittleRoom) {
    // A wall of 0.2 m: 0.025 apart needs 9 labels of 5 characters ("0.025"), 63 characters of
    // 7 px; squeezed beside a list of 100 values the plot has 300 px, so they go 0.05 apart.
    EXPECT_DOUBLE_EQ(ReadableTickStep(0, 0.2, 600, 7), 0.025);
    EXPECT_DOUBLE_EQ(ReadableTickStep(0, 0.2, 300, 7), 0.05);
    EXPECT_DOUBLE_EQ(ReadableTickStep(0, 0.2, 100, 7), 0.2);
    // Never more than the round steps allow, however wide.
    EXPECT_DOUBLE_EQ(ReadableTickStep(0, 0.2, 1e6, 7), AxisTickStep(0.2));
}
