#include "core/dialogs/PictureMask.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/text/NumberText.h"

namespace {

// Characters before the point (a minus included) when the shape is right, else nothing.
std::optional<int> IntegerWidth(const NumericFieldRule& rule, std::string_view text) {
    std::size_t i = 0;
    if (!text.empty() && text.front() == '-') {
        if (rule.Min >= 0) return std::nullopt;
        i = 1;
    }
    int width = static_cast<int>(i);
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++width;
    if (i == text.size()) return width;
    if (text[i] != '.' || rule.Mask.IntegerOnly || rule.Mask.Decimals == 0) return std::nullopt;
    int decimals = 0;
    for (++i; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        ++decimals;
    }
    if (decimals > rule.Mask.Decimals) return std::nullopt;
    return width;
}

bool HasLowerLimit(const NumericFieldRule& rule) {
    return rule.Min > -NoLimit;
}
bool HasUpperLimit(const NumericFieldRule& rule) {
    return rule.Max < NoLimit;
}

} // namespace

PictureMask ParsePictureMask(std::string_view picture) {
    PictureMask mask;
    bool afterPoint = false;
    for (char c : picture) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '#' || c == 'i') {
            if (c == 'i') mask.IntegerOnly = true;
            ++(afterPoint ? mask.Decimals : mask.Positions);
        }
    }
    if (mask.IntegerOnly) mask.Decimals = 0;
    return mask;
}

NumericFieldRule MakeFieldRule(std::string_view picture, double min, double max) {
    return {ParsePictureMask(picture), min, max};
}

double RoundToMask(const PictureMask& mask, double value) {
    if (!std::isfinite(value)) return value;
    // Through the decimal text, so the held value is the double nearest to what is shown.
    std::array<char, 512> buf{};
    auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, mask.Decimals);
    double rounded = 0;
    std::from_chars(buf.data(), res.ptr, rounded);
    return rounded == 0 ? 0.0 : rounded;
}

std::string MaskText(const PictureMask& mask, double value) {
    if (!std::isfinite(value)) return {};
    std::array<char, 512> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), RoundToMask(mask, value),
                             std::chars_format::fixed, mask.Decimals);
    return std::string(buf.data(), res.ptr);
}

bool MaskAcceptsCharacters(const NumericFieldRule& rule, std::string_view text) {
    return IntegerWidth(rule, text).has_value();
}

bool MaskAcceptsText(const NumericFieldRule& rule, std::string_view text) {
    const auto width = IntegerWidth(rule, text);
    return width && *width <= rule.Mask.Positions;
}

FieldReading ReadFieldText(const NumericFieldRule& rule, std::string_view text) {
    const char* numberWord = rule.Mask.IntegerOnly ? "Enter a whole number." : "Enter a number.";
    if (!MaskAcceptsCharacters(rule, text)) return {std::nullopt, numberWord};
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return {std::nullopt, numberWord};
    value = RoundToMask(rule.Mask, value);
    std::string error = RangeError(rule, value);
    if (!error.empty()) return {std::nullopt, error};
    return {value, {}};
}

std::string RangeError(const NumericFieldRule& rule, double value) {
    if (value >= rule.Min && value <= rule.Max) return {};
    const std::string number = rule.Mask.IntegerOnly ? "a whole number" : "a number";
    if (HasLowerLimit(rule) && HasUpperLimit(rule))
        return "Enter " + number + " from " + FormatGeneral(rule.Min) + " to " + FormatGeneral(rule.Max) +
               ".";
    if (HasLowerLimit(rule)) return "Enter " + number + " not less than " + FormatGeneral(rule.Min) + ".";
    return "Enter " + number + " not greater than " + FormatGeneral(rule.Max) + ".";
}

std::string WithDecimalPoint(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

std::string AcceptedEntryHint(const NumericFieldRule& rule) {
    const int positions = rule.Mask.Positions;
    const std::string digits = std::to_string(positions) + (positions == 1 ? " digit" : " digits");
    std::string hint;
    if (rule.Mask.IntegerOnly || rule.Mask.Decimals == 0) {
        hint = "A whole number of up to " + digits;
    } else {
        hint =
            "Up to " + digits + " before the point and " + std::to_string(rule.Mask.Decimals) + " after it";
    }
    if (HasLowerLimit(rule) && HasUpperLimit(rule))
        hint += ", from " + FormatGeneral(rule.Min) + " to " + FormatGeneral(rule.Max);
    else if (HasLowerLimit(rule))
        hint += ", not less than " + FormatGeneral(rule.Min);
    else if (HasUpperLimit(rule))
        hint += ", not greater than " + FormatGeneral(rule.Max);
    return hint + ".";
}

std::string WidestMaskText(const PictureMask& mask) {
    std::string text(static_cast<std::size_t>(mask.Positions), '8');
    if (!mask.IntegerOnly && mask.Decimals > 0)
        text += "." + std::string(static_cast<std::size_t>(mask.Decimals), '8');
    return text;
}
