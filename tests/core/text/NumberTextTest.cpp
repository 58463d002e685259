#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text/NumberText.h"

TEST(NumberText, RealFormatR) {
    const struct {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        {"tenth", 0.1, " 1.00000000000000E-0001"},
        {"stop time", 6048000, " 6.04800000000000E+0006"},
        {"zero", 0, " 0.00000000000000E+0000"},
        {"negative zero", -0.0, " 0.00000000000000E+0000"},
        {"negative", -30, "-3.00000000000000E+0001"},
        {"air flow resistance", 1e10, " 1.00000000000000E+0010"},
        {"indoor film", 0.007692307692308, " 7.69230769230800E-0003"},
        {"vapour film", 1.666667E-5, " 1.66666700000000E-0005"},
        {"single-precision 0.8", static_cast<double>(0.8f), " 8.00000011920929E-0001"},
        {"rounded to 15 digits", 1.0 / 3, " 3.33333333333333E-0001"},
        {"rounds up into next decade", 9.9999999999999999, " 1.00000000000000E+0001"},
        {"three-digit exponent", 1e-300, " 1.00000000000000E-0300"},
        {"smallest subnormal", 4.9406564584124654e-324, " 4.94065645841247E-0324"},
        {"largest", 1.7976931348623157e308, " 1.79769313486232E+0308"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FormatRealR(r.value), r.text);
        EXPECT_EQ(FormatRealR(r.value).size(), 23u);
    }
}

TEST(NumberText, FixedFormatLikePascal) {
    const struct {
        const char* name;
        double value;
        int width, decimals;
        const char* text;
    } rows[] = {
        {"padded", 3.14159, 8, 3, "   3.142"},
        {"no point with 0 decimals", 12.7, 5, 0, "   13"},
        {"longer than the field", 123456.5, 3, 1, "123456.5"},
        {"negative", -2.5, 7, 2, "  -2.50"},
        {"zero width", 0.25, 0, 2, "0.25"},
        {"tiny negative keeps its sign", -0.0001, 0, 2, "-0.00"},
        {"tiny negative air heat term", -0.00001, 8, 4, " -0.0000"},
        {"negative below half a unit, no decimals", -0.4, 3, 0, " -0"},
        {"negative zero", -0.0, 8, 4, " -0.0000"},
        {"tiny positive", 0.00001, 8, 4, "  0.0000"},
        {"large", 1e20, 0, 0, "100000000000000000000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FormatFixed(r.value, r.width, r.decimals), r.text);
    }
}

TEST(NumberText, GeneralFormatSevenDigits) {
    const struct {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        {"zero", 0, "0"},
        {"integer", 42, "42"},
        {"no trailing zeros", 2.5, "2.5"},
        {"rounded to 7 digits", 1.0 / 3, "0.3333333"},
        {"time step", 8.123456789, "8.123457"},
        {"negative", -0.05, "-0.05"},
        {"smallest fixed", 0.00001, "0.00001"},
        {"below 0.00001", 0.0000099, "9.9E-6"},
        {"seven integer digits", 1234567, "1234567"},
        {"eight integer digits", 12345678, "1.234568E7"},
        {"rounds to eight digits", 9999999.6, "1E7"},
        {"large", 1e20, "1E20"},
        {"position", 0.125, "0.125"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FormatGeneral(r.value), r.text);
    }
    EXPECT_EQ(FormatGeneral(123456, 3), "1.23E5");
    EXPECT_EQ(FormatGeneral(0.004, 1), "0.004");
}

TEST(NumberText, RoundHalfEven) {
    const struct {
        double value;
        std::int64_t rounded;
    } rows[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},     {-0.5, 0}, {-1.5, -2},
                {2.4999, 2}, {2.5001, 3}, {100.0, 100}, {-2.6, -3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(RoundHalfEven(r.value), r.rounded);
    }
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(NumberText, ParseRealAcceptsDecimalNotationOnly) {
    const struct {
        const char* token;
        std::optional<double> value;
    } rows[] = {
        {"1.5", 1.5},
        {"-30", -30},
        {"+2", 2},
        {"1E-0001", 0.1},
        {"1e5", 1e5},
        {" 6.04800000000000E+0006", std::nullopt}, // tokens carry no blanks
        {".5", 0.5},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1.5x", std::nullopt},
        {"+-1", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
        {"1e-999", 0.0},
        {"0x10", std::nullopt},
        // Exponents at the ends of 64 bits, once an overflow in the magnitude check.
        {"11e9223372036854775807", std::nullopt},
        {"0.001e-9223372036854775808", 0.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.token);
        EXPECT_EQ(ParseReal(r.token), r.value);
    }
}

TEST(NumberText, ParseInteger) {
    EXPECT_EQ(ParseInteger("8761"), 8761);
    EXPECT_EQ(ParseInteger("-1"), -1);
    EXPECT_EQ(ParseInteger("+20"), 20);
    EXPECT_EQ(ParseInteger("2.0"), std::nullopt);
    EXPECT_EQ(ParseInteger("99999999999"), std::nullopt);
    EXPECT_EQ(ParseInteger(""), std::nullopt);
}

TEST(NumberText, TimeString) {
    const struct {
        double seconds;
        const char* text;
    } rows[] = {
        {3600, "1h"},
        {5400, "1h30m"},
        {90061, "1d1h1m1s"},
        {2628000, "1q"},
        {3888000, "1q14d14h"},
        {31536000, "1y"},
        {0, "0s"},
        {31535999, "11q30d9h59m59s"},
        {63071999, "1y11q30d9h59m5"},
        {0.3, "0.3s"},
        {0.0005, "0.0005s"},
        {0.005, "0.005s"},
        {0.25, "0.25s"},
        {1.5, "2s"},
        {2.5, "3s"}, // the 0.1 us offset breaks the tie
        {-3600, "-1h"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(TimeString(r.seconds), r.text);
    }
}
