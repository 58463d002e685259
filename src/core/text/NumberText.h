#pragma once
// Numbers as the program writes and reads them: always a point as decimal separator,
// whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Real format of the data file: sign blank or "-", 15 significant digits, 4-digit exponent,
// e.g. " 1.00000000000000E-0001" (23 characters).
std::string FormatRealR(double value);

// Pascal's value:width:decimals: fixed point, right-aligned in at least `width` characters,
// no decimal point when `decimals` is 0; a longer number is written in full. A negative value
// keeps its minus sign also when it rounds to zero ("-0.0000").
std::string FormatFixed(double value, int width, int decimals);

// General number format: the shortest form of the value rounded to `digits` significant digits,
// no trailing zeros, exponent only below 0.00001 or with more than `digits` integer digits.
std::string FormatGeneral(double value, int digits = 7);

// Nearest integer, halves to the even neighbour.
std::int64_t RoundHalfEven(double value);

// A decimal real token (optional sign, point, exponent E/e). Nothing for text that is not one
// number, or whose value is not finite.
std::optional<double> ParseReal(std::string_view token);

// A decimal integer token with optional sign; nothing when it is not one or out of range.
std::optional<std::int32_t> ParseInteger(std::string_view token);

// Compact time text of at most 14 characters, e.g. 1d1h1m1s.
std::string TimeString(double seconds);
