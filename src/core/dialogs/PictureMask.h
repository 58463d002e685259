#pragma once
// Numeric entry fields hold their value at the precision of a picture mask: "#" a digit
// position, "i" an integer digit position, "." the decimal point, e.g. "####.##". A field has
// a range as well; both are checked here so every dialog and grid cell behaves alike.
#include <optional>
#include <string>
#include <string_view>

// The largest magnitude a field range names where it means "no limit".
inline constexpr double NoLimit = 1.7e308;

struct PictureMask {
    int Positions = 0;        // character positions before the point; a minus sign takes one
    int Decimals = 0;         // digits after the point
    bool IntegerOnly = false; // an "i" mask: whole numbers, no point
};

// A mask without decimals ("iiiiii", "#########"): a decimal point is refused.
inline bool IsWholeNumberMask(const PictureMask& mask) {
    return mask.IntegerOnly || mask.Decimals == 0;
}

// The mask of a picture such as "####.#####" or "iiiiii".
PictureMask ParsePictureMask(std::string_view picture);

// What one entry field accepts: its mask and its range (in the units it shows).
struct NumericFieldRule {
    PictureMask Mask;
    double Min = -NoLimit;
    double Max = NoLimit;
};

NumericFieldRule MakeFieldRule(std::string_view picture, double min = -NoLimit, double max = NoLimit);

// The value rounded to the mask's decimals, as the field holds it (never a negative zero).
double RoundToMask(const PictureMask& mask, double value);

// The text a field shows for a value: fixed point with the mask's decimals. A value wider than
// the mask is shown in full rather than cut; a value that is not finite shows as empty text,
// which the field then reports as invalid.
std::string MaskText(const PictureMask& mask, double value);

// Whether `text` has the shape the field allows: digits, one point where the mask has
// decimals, no more decimals than the mask, a leading minus only where the range reaches below
// zero. Incomplete entries such as "", "-" or "." pass.
bool MaskAcceptsCharacters(const NumericFieldRule& rule, std::string_view text);

// The same, and no more characters before the point than the mask has positions: what a
// keystroke may produce.
bool MaskAcceptsText(const NumericFieldRule& rule, std::string_view text);

// Typed or pasted text with a decimal comma taken as the point ("0,25" is 0.25); a second
// separator then fails the mask like a second point.
std::string WithDecimalPoint(std::string_view text);

// What a field accepts, said when it refuses a key: "Up to 2 digits before the point and 2
// after it, from 1 to 99."
std::string AcceptedEntryHint(const NumericFieldRule& rule);

// The widest text the mask lets a field show ("8888.88888"): what a column must have room for.
std::string WidestMaskText(const PictureMask& mask);

// A complete entry read back: the rounded value, or why it is refused.
struct FieldReading {
    std::optional<double> Value;
    std::string Error; // empty when Value is set
};

FieldReading ReadFieldText(const NumericFieldRule& rule, std::string_view text);

// The report for a value outside the rule's range, e.g. "Enter a number from 1 to 20.";
// empty when the value lies in the range.
std::string RangeError(const NumericFieldRule& rule, double value);
