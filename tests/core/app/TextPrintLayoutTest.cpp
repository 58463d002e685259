#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/app/TextPrintLayout.h"

namespace {

// A4 less 36 pt margins on each side, in points.
constexpr PageExtent A4{523, 770};

// A print-out line of a TE2 file with `cells` temperatures: "  12   86400  11.8279  12.0000 ..".
std::string TemperatureLine(int cells) {
    std::string line = "  12   86400";
    for (int i = 0; i < cells; ++i) {
        char value[16];
        std::snprintf(value, sizeof value, " %8.4f", -12.3456 + i);
        line += value;
    }
    return line;
}

} // namespace

TEST(TextPrintLayout, SizeAndOrientationLetTheWidestLineFit) {
    const struct {
        const char* what;
        int cells;
        bool askLandscape;
        double points;
        bool landscape;
    } rows[] = {
        // 93 characters: 9 pt fit across a portrait page (523 / 5.4 = 96 columns).
        {"9 cells, portrait", 9, false, 9, false},
        {"9 cells, landscape as asked", 9, true, 9, true},
        // 147 characters: 9 pt would need 794 pt; landscape at 770 / 88.2 = 8.7 pt.
        {"15 cells", 15, false, 8.7, true},
        // 192 characters: 6.6 pt in landscape.
        {"20 cells", 20, false, 6.6, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string line = TemperatureLine(r.cells);
        const TextPrintLayout l =
            LayOutPrintedText({"x(1..N):", line, line}, 9, FontShape{}, A4, r.askLandscape);
        EXPECT_DOUBLE_EQ(l.Points, r.points);
        EXPECT_EQ(l.Landscape, r.landscape);
        EXPECT_GE(l.Columns, static_cast<int>(line.size()));
        EXPECT_EQ(l.Lines, (std::vector<std::string>{"x(1..N):", line, line}));
        EXPECT_EQ(l.Pages, 1);
    }
}

TEST(TextPrintLayout, LinesTooWideForTheSmallestSizeContinueAfterAMarker) {
    // 60 cells: 552 characters, at 6 pt 770 / 3.6 = 213 columns of a landscape page.
    const std::string line = TemperatureLine(60);
    ASSERT_EQ(line.size(), 552u);
    const TextPrintLayout l = LayOutPrintedText({line, "end"}, 9, FontShape{}, A4, false);
    EXPECT_DOUBLE_EQ(l.Points, SmallestReadablePoints);
    EXPECT_TRUE(l.Landscape);
    EXPECT_EQ(l.Columns, 213);
    ASSERT_EQ(l.Lines.size(), 4u);
    EXPECT_EQ(l.Lines.back(), "end");
    // Nothing is lost: the pieces, without their markers, give the line again, each number whole.
    std::string joined = l.Lines[0];
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(l.Lines[i]);
        EXPECT_EQ(l.Lines[i].rfind(PrintContinuationMarker, 0), 0u);
        joined += l.Lines[i].substr(std::string(PrintContinuationMarker).size());
    }
    EXPECT_EQ(joined, line);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LE(static_cast<int>(l.Lines[i].size()), l.Columns);
        if (i < 2) {
            EXPECT_EQ(l.Lines[i].back(), ' ') << "a break falls after a blank";
        }
    }
}

TEST(TextPrintLayout, PagesAndTabs) {
    // 9 pt lines 10.8 pt apart: 71 lines on a portrait page, so 100 lines take 2 pages.
    const TextPrintLayout l =
        LayOutPrintedText(std::vector<std::string>(100, "a\tb"), 9, FontShape{}, A4, false);
    EXPECT_EQ(l.LinesPerPage, 71);
    EXPECT_EQ(l.Pages, 2);
    EXPECT_EQ(l.Lines[0], "a       b");
    EXPECT_EQ(LayOutPrintedText({}, 9, FontShape{}, A4, false).Pages, 1);
}
