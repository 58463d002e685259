#include "core/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

// Decimal digits and exponent of `value` rounded to `significant` digits: value = d.ddd x 10^exp.
struct Scientific {
    bool negative = false;
    std::string digits; // `significant` digits, the first one non-zero unless the value is 0
    int exponent = 0;
};

Scientific ToScientific(double value, int significant) {
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific,
                             significant - 1);
    std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    Scientific s;
    if (!text.empty() && text.front() == '-') {
        s.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') s.digits.push_back(c);
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), s.exponent);
    return s;
}

// Decimal order of magnitude of a plain decimal token (digits, optional point, optional
// exponent): the exponent of its first significant digit, or nothing for a zero mantissa.
std::optional<long long> DecimalMagnitude(std::string_view token) {
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    long long intDigits = 0, leadingFractionZeros = 0;
    bool seenNonZero = false, inFraction = false;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            if (!inFraction) {
                if (c != '0' || seenNonZero) ++intDigits;
            } else if (!seenNonZero && c == '0') {
                ++leadingFractionZeros;
            }
            if (c != '0') seenNonZero = true;
        } else {
            break;
        }
    }
    if (!seenNonZero) return std::nullopt;
    long long exponent = 0;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        std::string_view e = token.substr(i + 1);
        if (!e.empty() && e.front() == '+') e.remove_prefix(1);
        // An exponent too large for 64 bits is far outside any double either way.
        auto res = std::from_chars(e.data(), e.data() + e.size(), exponent);
        if (res.ec == std::errc::result_out_of_range)
            exponent = (!e.empty() && e.front() == '-') ? -100000 : 100000;
        // Beyond this the magnitude is far outside any double, and the sum below cannot overflow.
        exponent = std::clamp(exponent, -100000LL, 100000LL);
    }
    const long long first = intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1);
    return first + exponent;
}

// Removes a leading "+" (which from_chars does not take); false when no number can follow.
bool StripPlusSign(std::string_view& token) {
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
        if (!token.empty() && token.front() == '-') return false;
    }
    return !token.empty() && token.front() != '+';
}

} // namespace

std::string FormatRealR(double value) {
    if (!std::isfinite(value)) {
        // Never held in a data set; written recognisably rather than as a number.
        std::string text = std::isnan(value) ? " NAN" : (value < 0 ? "-INF" : " INF");
        text.resize(23, ' ');
        return text;
    }
    const Scientific s = ToScientific(value, 15);
    std::string out;
    out.reserve(23);
    out.push_back(s.negative && value != 0 ? '-' : ' ');
    out.push_back(s.digits[0]);
    out.push_back('.');
    out.append(s.digits, 1, std::string::npos);
    out.push_back('E');
    out.push_back(s.exponent < 0 ? '-' : '+');
    std::string exp = std::to_string(std::abs(s.exponent));
    out.append(4 - std::min<std::size_t>(4, exp.size()), '0');
    out.append(exp);
    return out;
}

std::string FormatFixed(double value, int width, int decimals) {
    decimals = std::clamp(decimals, 0, 30);
    std::string text;
    if (!std::isfinite(value)) {
        text = std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    } else {
        // 309 integer digits at most, a sign, a point and the decimals.
        std::array<char, 400> buf{};
        auto res =
            std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
        // A negative value that rounds to zero keeps its sign: -0.00001 with 4 decimals is
        // "-0.0000", as Pascal's fixed format writes it.
        text.assign(buf.data(), res.ptr);
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string FormatGeneral(double value, int digits) {
    digits = std::clamp(digits, 1, 17);
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    if (value == 0) return "0";
    const Scientific s = ToScientific(value, digits);
    std::string mantissa = s.digits;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string out = s.negative ? "-" : "";
    if (s.exponent < -5 || s.exponent >= digits) {
        out.push_back(mantissa[0]);
        if (mantissa.size() > 1) {
            out.push_back('.');
            out.append(mantissa, 1, std::string::npos);
        }
        out.push_back('E');
        out.append(std::to_string(s.exponent));
    } else if (s.exponent < 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-s.exponent - 1), '0');
        out.append(mantissa);
    } else {
        const auto intDigits = static_cast<std::size_t>(s.exponent) + 1;
        if (mantissa.size() <= intDigits) {
            out.append(mantissa);
            out.append(intDigits - mantissa.size(), '0');
        } else {
            out.append(mantissa, 0, intDigits);
            out.push_back('.');
            out.append(mantissa, intDigits, std::string::npos);
        }
    }
    return out;
}

std::int64_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.2e18; // inside the 64-bit range
    if (value >= limit) return static_cast<std::int64_t>(limit);
    if (value <= -limit) return -static_cast<std::int64_t>(limit);
    const double lower = std::floor(value);
    const double diff = value - lower;
    auto r = static_cast<std::int64_t>(lower);
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
    return r;
}

std::optional<double> ParseReal(std::string_view token) {
    if (!StripPlusSign(token)) return std::nullopt;
    // Only decimal notation: no "inf", "nan" or hexadecimal.
    for (char c : token)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    double value = 0;
    const char* end = token.data() + token.size();
    auto res = std::from_chars(token.data(), end, value, std::chars_format::general);
    if (res.ptr != end) return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is not a finite value.
        auto magnitude = DecimalMagnitude(token);
        if (magnitude && *magnitude < 0) return token.front() == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (res.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view token) {
    if (!StripPlusSign(token)) return std::nullopt;
    std::int32_t value = 0;
    const char* end = token.data() + token.size();
    auto res = std::from_chars(token.data(), end, value);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

std::string TimeString(double seconds) {
    struct Unit {
        double Seconds;
        char Letter;
    };
    static constexpr Unit units[] = {{31536000, 'y'}, {2628000, 'q'}, {86400, 'd'}, {3600, 'h'}, {60, 'm'}};
    if (!std::isfinite(seconds)) return "0s";
    // The small offset keeps whole units whole after the divisions below.
    double t = seconds >= 0 ? seconds + 1e-7 : seconds - 1e-7;
    std::string text;
    for (const Unit& u : units) {
        const double count = std::trunc(t / u.Seconds);
        t -= count * u.Seconds;
        if (count != 0) {
            text += FormatFixed(count, 0, 0);
            text.push_back(u.Letter);
        }
    }
    const std::int64_t rest = RoundHalfEven(t);
    if (rest != 0 || text.empty()) {
        text += std::to_string(rest);
        text.push_back('s');
    }
    if (text.size() > 14) text.resize(14);
    if (text == "0s") {
        // Shorter than half a second: show the fraction itself.
        const double a = std::fabs(t);
        std::string number;
        if (a < 1e-6) {
            number = "0";
        } else if (a > 0.0001 && a < 0.001) {
            number = FormatFixed(t, 0, 4);
        } else {
            const int digits = a < 0.01 ? 1 : a < 0.1 ? 3 : a < 1 ? 4 : a < 100000 ? 5 : 3;
            number = FormatGeneral(t, digits);
        }
        text = number + "s";
    }
    return text;
}
