#include <gtest/gtest.h>

#include "core/app/PrintPreviewGeometry.h"

TEST(PrintPreviewGeometry, MulDivRoundsToNearest) {
    EXPECT_EQ(MulDiv(517, 2480, 3508), 365); // 365.496
    EXPECT_EQ(MulDiv(5, 1, 2), 3);           // halves away from zero
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(MulDiv(7, 100, 0), -1);
}

TEST(PrintPreviewGeometry, LandscapePaperIn574By478) {
    // An A4 page at 300 dpi in landscape
    const int PW = 3508, PH = 2480;
    const PixelRect p = ComputePaperRect(574, 478, PW, PH);
    EXPECT_EQ(p.Width(), 517);
    EXPECT_EQ(p.Left, 29);
    EXPECT_EQ(p.Height(), MulDiv(517, PH, PW));
    EXPECT_EQ(p.Top, (478 - p.Height()) / 2);
}

TEST(PrintPreviewGeometry, PortraitPaperIsCentredHorizontally) {
    const PixelRect p = ComputePaperRect(574, 478, 2480, 3508);
    EXPECT_EQ(p.Height(), 478 - 48); // round(47.8)
    EXPECT_EQ(p.Top, 24);            // round(23.9)
    EXPECT_EQ(p.Width(), MulDiv(430, 2480, 3508));
    EXPECT_EQ(p.Left, (574 - p.Width()) / 2);
}

TEST(PrintPreviewGeometry, ImageRectAndMarginsAgree) {
    const PixelRect paper{29, 56, 546, 422};
    const PrintMargins m{10, 20, 15, 5};
    const PixelRect image = ComputeImageRect(paper, m);
    EXPECT_EQ(image, (PixelRect{29 + 52, 56 + 73, 546 - 78, 422 - 18}));
    EXPECT_EQ(MarginsFromImage(paper, image), m);
}

TEST(PrintPreviewGeometry, PartsOfThePrintableRectangle) {
    const PixelRect r{100, 100, 300, 200};
    const struct {
        const char* name;
        int x, y;
        DragPart part;
    } rows[] = {
        {"top-left corner", 103, 96, DragPart::TopLeft},
        {"bottom-left corner", 96, 204, DragPart::BottomLeft},
        {"top-right corner", 304, 100, DragPart::TopRight},
        {"bottom-right corner", 300, 200, DragPart::BottomRight},
        {"left edge", 100, 150, DragPart::Left},
        {"left edge beyond the corners", 102, 20, DragPart::Left},
        {"right edge", 296, 150, DragPart::Right},
        {"top edge", 200, 104, DragPart::Top},
        {"bottom edge", 200, 196, DragPart::Bottom},
        {"5 pixels above the bottom is inside", 200, 195, DragPart::Whole},
        {"inside", 200, 150, DragPart::Whole},
        {"5 pixels away is not near", 95, 150, DragPart::None},
        {"outside", 50, 50, DragPart::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PartAt(r, row.x, row.y, true, true), row.part);
    }
    EXPECT_EQ(PartAt(r, 200, 150, false, true), DragPart::None);
    EXPECT_EQ(PartAt(r, 100, 150, true, false), DragPart::None);
}

TEST(PrintPreviewGeometry, DragRules) {
    const PixelRect paper{29, 56, 546, 422};
    const PixelRect start{100, 100, 300, 200};
    const struct {
        const char* name;
        DragPart part;
        int x, y;
        PixelRect expected;
    } rows[] = {
        {"left edge to the right", DragPart::Left, 150, 0, {150, 100, 300, 200}},
        {"left edge onto the right edge is refused", DragPart::Left, 300, 0, start},
        {"left edge off the paper is refused", DragPart::Left, 28, 0, start},
        {"right edge left of the left edge is refused", DragPart::Right, 90, 0, start},
        {"right edge to the paper's edge", DragPart::Right, 546, 0, {100, 100, 546, 200}},
        {"bottom edge", DragPart::Bottom, 0, 300, {100, 100, 300, 300}},
        {"top edge below the bottom is refused", DragPart::Top, 0, 250, start},
        {"corner with both rules met", DragPart::BottomRight, 320, 220, {100, 100, 320, 220}},
        {"corner with one rule broken", DragPart::TopLeft, 120, 210, start},
        {"move", DragPart::Whole, 160, 170, {110, 120, 310, 220}},
        {"move against the left edge stops there", DragPart::Whole, 0, 150, {29, 100, 229, 200}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PixelRect image = start;
        const bool changed = DragImage(row.part, paper, DragStart{150, 150, start}, row.x, row.y, image);
        EXPECT_EQ(image, row.expected);
        EXPECT_EQ(changed, !(row.expected == start));
    }
}

TEST(PrintPreviewGeometry, MoveRefusedOffPaperKeepsTheRectangle) {
    const PixelRect paper{29, 56, 546, 422};
    const PixelRect start{100, 100, 300, 200};
    const struct {
        const char* name;
        int x, y;
        PixelRect expected;
    } rows[] = {
        {"shift inside the paper", 160, 170, {110, 120, 310, 220}},
        {"onto the paper's left edge", 79, 150, {29, 100, 229, 200}},
        {"past the left edge is refused", 78, 150, start},
        {"bottom-right corner onto the paper's right edge is refused", 396, 150, start},
        {"past the bottom is refused", 150, 380, start},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PixelRect image = start;
        DragImage(DragPart::Whole, paper, DragStart{150, 150, start}, row.x, row.y, image,
                  MoveRule::RefuseOffPaper);
        EXPECT_EQ(image, row.expected);
    }
}

TEST(PrintPreviewGeometry, MarginPlusOppositeMustStayBelow100) {
    EXPECT_FALSE(MarginAccepted(40, 60));
    EXPECT_TRUE(MarginAccepted(39, 60));
    EXPECT_TRUE(MarginAccepted(0, 99));
    EXPECT_FALSE(MarginAccepted(100, 0));
}

TEST(PrintPreviewGeometry, ProportionalMarginsKeepTheChartsShape) {
    // A 637 x 440 chart on an A4 landscape page: the width is the tighter side
    const PrintMargins m = ProportionalMargins(3508, 2480, 637, 440);
    EXPECT_EQ(m.Left, 10);
    EXPECT_EQ(m.Right, 10);
    const double w = 3508 * 0.8, h = 2480 * (100 - 2 * m.Top) / 100.0;
    EXPECT_NEAR(w / h, 637.0 / 440, 0.03);
}

TEST(PrintPreviewGeometry, DetailEnlargesTheLayout) {
    EXPECT_DOUBLE_EQ(PrintLayoutSize(10, 5, 0).Width, 960);
    EXPECT_DOUBLE_EQ(PrintLayoutSize(10, 5, -100).Height, 960);
    EXPECT_DOUBLE_EQ(PrintLayoutSize(10, 5, -50).Width, 1440);
}
