// The picture masks of the numeric entry fields: rounding, shown text, typed characters, range.
#include <gtest/gtest.h>

#include <cmath>

#include "core/dialogs/PictureMask.h"

TEST(PictureMask, ParsesPositionsAndDecimals) {
    const struct {
        const char* picture;
        int positions, decimals;
        bool integerOnly;
    } rows[] = {
        {"####.#####", 4, 5, false}, {"iiiiii", 6, 0, true},        {"##.##", 2, 2, false},
        {"#.##", 1, 2, false},       {"##########", 10, 0, false},  {"#####.###", 5, 3, false},
        {"####.##", 4, 2, false},    {"####.#######", 4, 7, false}, {"######.######", 6, 6, false},
        {"#########", 9, 0, false},  {"######.###", 6, 3, false},   {"####.####", 4, 4, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.picture);
        const PictureMask m = ParsePictureMask(r.picture);
        EXPECT_EQ(m.Positions, r.positions);
        EXPECT_EQ(m.Decimals, r.decimals);
        EXPECT_EQ(m.IntegerOnly, r.integerOnly);
    }
}

TEST(PictureMask, RoundsAndShowsAtTheMaskPrecision) {
    const struct {
        const char* name;
        const char* picture;
        double value, rounded;
        const char* text;
    } rows[] = {
        {"resistance in MPa", "#####.###", 1.2345678, 1.235, "1.235"},
        {"default resistance", "#####.###", 10000, 10000, "10000.000"},
        {"supply in g/m3", "#####.###", 1.2346, 1.235, "1.235"},
        {"indoor absorption default", "#.##", 0.001, 0, "0.00"},
        {"outdoor absorption default", "#.##", 0.8, 0.8, "0.80"},
        {"vapour resistance", "##########", 59.99999964, 60, "60"},
        {"start print in seconds", "#########", 0.4, 0, "0"},
        {"start print in hours", "######.######", 0.4 / 3600, 0.000111, "0.000111"},
        {"small negative becomes plain zero", "####.##", -0.001, 0, "0.00"},
        {"negative temperature", "####.##", -12.345678, -12.35, "-12.35"},
        {"whole numbers", "iiiiii", 4.6, 5, "5"},
        {"wider than the mask is shown in full", "#####.###", 1234567.0, 1234567, "1234567.000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const PictureMask m = ParsePictureMask(r.picture);
        EXPECT_DOUBLE_EQ(RoundToMask(m, r.value), r.rounded);
        EXPECT_EQ(MaskText(m, r.value), r.text);
        EXPECT_FALSE(std::signbit(RoundToMask(m, r.value)) && RoundToMask(m, r.value) == 0);
    }
    EXPECT_EQ(MaskText(ParsePictureMask("##.##"), 1.0 / 0.0), "");
}

TEST(PictureMask, AcceptsWhatAKeystrokeMayProduce) {
    const NumericFieldRule temperature = MakeFieldRule("####.##", -100);
    const NumericFieldRule supply = MakeFieldRule("#####.###", 0);
    const NumericFieldRule cells = MakeFieldRule("iiiiii", -NoLimit, 50);
    const struct {
        const char* name;
        const NumericFieldRule& rule;
        const char* text;
        bool accepted;
    } rows[] = {
        {"empty while typing", supply, "", true},
        {"point first", supply, ".", true},
        {"three decimals", supply, "2.125", true},
        {"a fourth decimal", supply, "2.1255", false},
        {"decimal comma", supply, "2,5", false},
        {"second point", supply, "2.5.", false},
        {"letter", supply, "2a", false},
        {"exponent", supply, "1e5", false},
        {"minus where the range starts at 0", supply, "-", false},
        {"minus where the range goes below 0", temperature, "-99.5", true},
        {"minus after a digit", temperature, "9-", false},
        {"five positions with sign in a four-position mask", temperature, "-1000", false},
        {"four positions", temperature, "-100", true},
        {"six digits in a five-position mask", supply, "123456", false},
        {"whole numbers take no point", cells, "5.", false},
        {"whole numbers may be negative without a lower limit", cells, "-5", true},
        {"six integer positions", cells, "123456", true},
        {"seven integer positions", cells, "1234567", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(MaskAcceptsText(r.rule, r.text), r.accepted);
    }
    // A value put in wider than the mask can still be edited down.
    EXPECT_TRUE(MaskAcceptsCharacters(supply, "1234567.000"));
    EXPECT_FALSE(MaskAcceptsText(supply, "1234567.000"));
}

TEST(PictureMask, ReadsCompleteEntriesAgainstTheRange) {
    const struct {
        const char* name;
        NumericFieldRule rule;
        const char* text;
        double value; // NaN: refused
        const char* error;
    } rows[] = {
        {"in range", MakeFieldRule("iiiiii", 1, 20), "20", 20, ""},
        {"above the range", MakeFieldRule("iiiiii", 1, 20), "21", NAN, "Enter a whole number from 1 to 20."},
        {"zero layers", MakeFieldRule("iiiiii", 1, 20), "0", NAN, "Enter a whole number from 1 to 20."},
        {"absorption 1.5", MakeFieldRule("#.##", 0, 1), "1.5", NAN, "Enter a number from 0 to 1."},
        {"temperature -300", MakeFieldRule("####.##", -273, 100000), "-300", NAN,
         "Enter a number from -273 to 100000."},
        {"lower limit only", MakeFieldRule("######.###", 1e-8), "0", NAN,
         "Enter a number not less than 1E-8."},
        {"upper limit only", MakeFieldRule("iiiiii", -NoLimit, 50), "51", NAN,
         "Enter a whole number not greater than 50."},
        {"no cells is the table's matter", MakeFieldRule("iiiiii", -NoLimit, 50), "0", 0, ""},
        {"empty", MakeFieldRule("####.##", -100), "", NAN, "Enter a number."},
        {"only a sign", MakeFieldRule("####.##", -100), "-", NAN, "Enter a number."},
        {"only a point", MakeFieldRule("####.##", -100), ".", NAN, "Enter a number."},
        {"trailing point", MakeFieldRule("####.##", -100), "5.", 5, ""},
        {"leading point", MakeFieldRule("####.##", -100), ".25", 0.25, ""},
        {"smallest stop time in days", MakeFieldRule("####.#######", 1e-6), "0.0000010", 1e-6, ""},
        {"stop time 0", MakeFieldRule("####.#######", 1e-6), "0", NAN, "Enter a number not less than 1E-6."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const FieldReading reading = ReadFieldText(r.rule, r.text);
        if (std::isnan(r.value)) {
            EXPECT_FALSE(reading.Value.has_value());
        } else {
            ASSERT_TRUE(reading.Value.has_value());
            EXPECT_DOUBLE_EQ(*reading.Value, r.value);
        }
        EXPECT_EQ(reading.Error, r.error);
    }
}

TEST(PictureMask, DecimalCommaIsThePoint) {
    const struct {
        const char* picture;
        double min;
        const char* typed;
        bool accepted;
    } rows[] = {
        {"####.#####", 0, "0,25", true},     {"####.#####", 0, "0,2,5", false},
        {"##.##", 1, "8,5.1", false},        {"#########", 0, "0,024", false},
        {"######.###", 1e-8, "-1,5", false}, {"####.##", -100, "-12,50", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        const NumericFieldRule rule = MakeFieldRule(r.picture, r.min);
        EXPECT_EQ(MaskAcceptsText(rule, WithDecimalPoint(r.typed)), r.accepted);
    }
    EXPECT_EQ(WithDecimalPoint("0,25"), "0.25");
    EXPECT_EQ(*ReadFieldText(MakeFieldRule("####.#####"), WithDecimalPoint("0,25")).Value, 0.25);
}

TEST(PictureMask, SaysWhatAFieldAccepts) {
    EXPECT_EQ(AcceptedEntryHint(MakeFieldRule("##.##", 1, 99)),
              "Up to 2 digits before the point and 2 after it, from 1 to 99.");
    EXPECT_EQ(AcceptedEntryHint(MakeFieldRule("iiiiii", -NoLimit, 50)),
              "A whole number of up to 6 digits, not greater than 50.");
    EXPECT_EQ(AcceptedEntryHint(MakeFieldRule("#########", 0)),
              "A whole number of up to 9 digits, not less than 0.");
    EXPECT_EQ(AcceptedEntryHint(MakeFieldRule("####.#####")),
              "Up to 4 digits before the point and 5 after it.");
}

TEST(PictureMask, WidestTextOfAMask) {
    EXPECT_EQ(WidestMaskText(ParsePictureMask("####.#####")), "8888.88888");
    EXPECT_EQ(WidestMaskText(ParsePictureMask("iiiiii")), "888888");
    EXPECT_EQ(WidestMaskText(ParsePictureMask("##.##")), "88.88");
}
