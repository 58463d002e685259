#include "core/dialogs/MaterialList.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace {

struct Values {
    float Dv, Phi, W1, W2, Lambda, Capacity;
};

TEST(MaterialList, ReadsSixNumbersFromTheRight) {
    const struct {
        const char* name;
        const char* line;
        bool ok;
        Values v;
    } rows[] = {
        {"plain line", "Brick 2 95 1 150 0.6 1.8", true, {2, 95, 1, 150, 0.6f, 1.8f}},
        {"seven numbers: the first belongs to the name",
         "Brick 1 2 95 1 150 0.6 1.8",
         true,
         {2, 95, 1, 150, 0.6f, 1.8f}},
        {"name with blanks", "Mineral wool 20 90 0.1 1 0.04 0.03", true, {20, 90, 0.1f, 1, 0.04f, 0.03f}},
        {"no name at all", "2 95 1 150 0.6 1.8", true, {2, 95, 1, 150, 0.6f, 1.8f}},
        {"several blanks, trailing blanks and CR",
         "  Brick   2  95 1 150 0.6 1.8   \r",
         true,
         {2, 95, 1, 150, 0.6f, 1.8f}},
        {"signs and exponents", "X +2e0 9.5E1 -1 1.5e+2 6e-1 +1.8", true, {2, 95, -1, 150, 0.6f, 1.8f}},
        {"tabs are no separator", "Brick\t2\t95\t1\t150\t0.6\t1.8", false, {}},
        {"tab before the last number", "Brick 2 95 1 150 0.6\t1.8", false, {}},
        {"decimal comma", "Brick 2 95 1 150 0,6 1,8", false, {}},
        {"five numbers only", "Brick 95 1 150 0.6 1.8", false, {}},
        {"unit glued to a number", "Brick 2 95 1 150 0.6 1.8MJ", false, {}},
        {"empty line", "", false, {}},
        {"the missing-list item", "Could not find Mtrlkeltra.txt!", false, {}},
        {"beyond single precision", "Steel 1 50 1 2 50 1e39", false, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::array<float, 6> v{};
        ASSERT_EQ(ReadMaterialValues(r.line, v), r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(v[0], r.v.Dv);
        EXPECT_EQ(v[1], r.v.Phi);
        EXPECT_EQ(v[2], r.v.W1);
        EXPECT_EQ(v[3], r.v.W2);
        EXPECT_EQ(v[4], r.v.Lambda);
        EXPECT_EQ(v[5], r.v.Capacity);
    }
}

TEST(MaterialList, StoresTheFloatNearestTheDecimal) {
    std::array<float, 6> v{};
    ASSERT_TRUE(ReadMaterialValues("Glass wool 20 90 0.1 1 0.04 0.03", v));
    EXPECT_EQ(v[2], 0.1f);
    EXPECT_EQ(static_cast<double>(v[2]), 0.100000001490116119384765625);
    EXPECT_NE(static_cast<double>(v[2]), 0.1);
}

TEST(MaterialList, TakeLastNumberCutsTheTextAfterEachNumber) {
    std::string text = "  Clay brick 1800 2.7 \r";
    float number = 0;
    ASSERT_TRUE(TakeLastNumber(text, number));
    EXPECT_EQ(number, 2.7f);
    EXPECT_EQ(text, "Clay brick 1800 ");
    ASSERT_TRUE(TakeLastNumber(text, number));
    EXPECT_EQ(number, 1800.0f);
    EXPECT_EQ(text, "Clay brick ");
    // A failure leaves the trimmed text and the number untouched.
    EXPECT_FALSE(TakeLastNumber(text, number));
    EXPECT_EQ(text, "Clay brick");
    EXPECT_EQ(number, 1800.0f);
    std::string blanks = " \t ";
    EXPECT_FALSE(TakeLastNumber(blanks, number));
    EXPECT_EQ(blanks, "");
}

TEST(MaterialList, LoadsWholeLinesUpTo1001) {
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";

    EXPECT_FALSE(LoadMaterialList(folder).has_value()); // no file: the dialog says so

    dir.Write(MaterialListFileName, "");
    const auto empty = LoadMaterialList(folder);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    dir.Write(MaterialListFileName,
              "Brick 2 95 1 150 0.6 1.8  \r\n\r\n  Glass wool\t20 90 0.1 1 0.04 0.03\n");
    const auto some = LoadMaterialList(folder);
    ASSERT_TRUE(some.has_value());
    ASSERT_EQ(some->size(), 3u);
    EXPECT_EQ((*some)[0], "Brick 2 95 1 150 0.6 1.8  ");
    EXPECT_EQ((*some)[1], "");
    EXPECT_EQ((*some)[2], "  Glass wool\t20 90 0.1 1 0.04 0.03");

    std::string many;
    for (int i = 1; i <= 1500; ++i)
        many += "Material " + std::to_string(i) + " 1 50 1 2 0.5 1\r\n";
    dir.Write(MaterialListFileName, many);
    const auto capped = LoadMaterialList(folder);
    ASSERT_TRUE(capped.has_value());
    ASSERT_EQ(capped->size(), 1001u);
    EXPECT_EQ(capped->back(), "Material 1001 1 50 1 2 0.5 1");
}

TEST(MaterialList, HostileFilesCostBoundedMemoryAndTime) {
    // A line of 8 MB keeps its first 1024 characters; the next line is read as usual.
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    dir.Write(MaterialListFileName, std::string(8 << 20, 'x') + "\r\nBrick 2 95 1 150 0.6 1.8\r\n");
    const auto lines = LoadMaterialList(folder);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], std::string(MaterialLineLength, 'x'));
    EXPECT_EQ((*lines)[1], "Brick 2 95 1 150 0.6 1.8");

    // A folder or a device under the list's name is no list (a device would never end).
    EXPECT_FALSE(ReadMaterialListFile(folder).has_value());
    EXPECT_FALSE(ReadMaterialListFile("/dev/zero").has_value());
}

} // namespace
