#include "Epw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/text/LineReader.h"
#include "core/text/NumberText.h"

namespace {

std::string Quote(std::string_view text) {
    constexpr std::size_t shown = 40;
    std::string q = "\"";
    q += text.substr(0, shown);
    if (text.size() > shown) q += "...";
    return q + "\"";
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trimmed(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// Reads the numbered fields of one line and builds the messages that name them.
class FieldReader {
public:
    FieldReader(int line, std::string_view text, std::string& error)
        : m_line(line), m_fields(SplitFields(text)), m_error(error) {}

    std::size_t Count() const { return m_fields.size(); }
    bool Has(int field) const { return field >= 1 && static_cast<std::size_t>(field) <= m_fields.size(); }
    std::string_view Text(int field) const { return m_fields[static_cast<std::size_t>(field - 1)]; }

    bool Fail(int field, const char* name, const std::string& what) {
        m_error = "line " + std::to_string(m_line) + ", field " + std::to_string(field) + " (" + name +
                  "): " + what;
        return false;
    }

    // A number in [low, high]; `missing` (when given) is reported as a missing value.
    std::optional<double> Number(int field, const char* name, double low, double high,
                                 std::optional<double> missing = std::nullopt) {
        if (!Has(field)) {
            Fail(field, name, "missing (the line has " + std::to_string(Count()) + " fields)");
            return std::nullopt;
        }
        const std::optional<double> value = ParseReal(Text(field));
        if (!value) {
            Fail(field, name, Quote(Text(field)) + " is not a number");
            return std::nullopt;
        }
        if (missing && *value == *missing) {
            Fail(field, name, "missing value (" + std::string(Text(field)) + ")");
            return std::nullopt;
        }
        if (*value < low || *value > high) {
            Fail(field, name,
                 std::string(Text(field)) + " is outside " + FormatGeneral(low) + " .. " +
                     FormatGeneral(high));
            return std::nullopt;
        }
        return value;
    }

    std::optional<int> WholeNumber(int field, const char* name, int low, int high) {
        const std::optional<double> value = Number(field, name, low, high);
        if (!value) return std::nullopt;
        if (*value != std::floor(*value)) {
            Fail(field, name, Quote(Text(field)) + " is not a whole number");
            return std::nullopt;
        }
        return static_cast<int>(*value);
    }

    // A value that may be absent or carry the missing marker: nothing then, never an error.
    std::optional<double> Optional(int field, double low, double high) const {
        if (!Has(field)) return std::nullopt;
        const std::optional<double> value = ParseReal(Text(field));
        if (!value || *value < low || *value > high) return std::nullopt;
        return value;
    }

private:
    int m_line;
    std::vector<std::string_view> m_fields;
    std::string& m_error;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The DATA PERIODS line ends the header within this many lines (eight in every EPW file).
constexpr int EpwHeaderLines = 20;

constexpr std::array<int, 12> DaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool ReadLocation(std::string_view text, EpwLocation& loc, std::string& error) {
    FieldReader f(1, text, error);
    if (f.Count() < 10)
        return f.Fail(static_cast<int>(f.Count()) + 1, "LOCATION",
                      "10 fields expected, found " + std::to_string(f.Count()));
    loc.City = f.Text(2);
    loc.Region = f.Text(3);
    loc.Country = f.Text(4);
    loc.Source = f.Text(5);
    loc.Station = f.Text(6);
    const auto lat = f.Number(7, "latitude", -90, 90);
    const auto lon = f.Number(8, "longitude", -180, 180);
    const auto tz = f.Number(9, "time zone", -12, 14);
    const auto elev = f.Number(10, "elevation", -1000, 9999.9);
    if (!lat || !lon || !tz || !elev) return false;
    loc.Latitude = *lat;
    loc.Longitude = *lon;
    loc.TimeZone = *tz;
    loc.Elevation = *elev;
    return true;
}

bool ReadHour(int line, std::string_view text, EpwHour& h, std::string& error) {
    FieldReader f(line, text, error);
    h.Line = line;
    const auto year = f.WholeNumber(1, "year", 1, 9999);
    if (!year) return false;
    const auto month = f.WholeNumber(2, "month", 1, 12);
    if (!month) return false;
    const auto day = f.WholeNumber(3, "day", 1, 31);
    if (!day) return false;
    const auto hour = f.WholeNumber(4, "hour", 1, 24);
    if (!hour) return false;
    h.Year = *year;
    h.Month = *month;
    h.Day = *day;
    h.Hour = *hour;
    // 29 February is dropped by the caller; its values need not be valid.
    if (h.Month == 2 && h.Day == 29) return true;

    const auto dryBulb = f.Number(7, "dry bulb temperature", -70, 70, 99.9);
    if (!dryBulb) return false;
    h.DryBulb = *dryBulb;

    const std::optional<double> dewPoint = f.Optional(8, -70, 70);
    h.HasDewPoint = dewPoint && *dewPoint != 99.9;
    h.DewPoint = h.HasDewPoint ? *dewPoint : 0;
    if (!f.Has(9))
        return f.Fail(9, "relative humidity",
                      "missing (the line has " + std::to_string(f.Count()) + " fields)");
    const std::optional<double> rh = ParseReal(f.Text(9));
    if (rh && *rh == 999) {
        if (!h.HasDewPoint)
            return f.Fail(9, "relative humidity", "missing value (999) and no dew point in field 8");
        h.RelativeHumidity = -1;
    } else {
        const auto checked = f.Number(9, "relative humidity", 0, 110);
        if (!checked) return false;
        h.RelativeHumidity = *checked;
    }

    const std::optional<double> pressure = f.Optional(10, 31000, 120000);
    h.Pressure = pressure ? *pressure : 0;

    const auto direct = f.Number(15, "direct normal radiation", 0, 9998, 9999);
    if (!direct) return false;
    const auto diffuse = f.Number(16, "diffuse horizontal radiation", 0, 9998, 9999);
    if (!diffuse) return false;
    h.DirectNormal = *direct;
    h.DiffuseHorizontal = *diffuse;

    const std::optional<double> albedo = f.Optional(33, 0, 1);
    h.Albedo = albedo ? *albedo : -1;
    return true;
}

bool ReadEpwLines(LineReader& lines, EpwData& data, std::string& error) {
    data = EpwData{};
    std::string text;
    int line = 0;
    // The next line, counted; false at the end or, with the message, at an over-long line.
    const auto next = [&]() -> bool {
        std::string_view found;
        if (!lines.Next(found)) {
            if (lines.TooLong())
                error = "line " + std::to_string(line + 1) + ": longer than " +
                        std::to_string(EpwMaxLineLength) + " characters; not an EPW file";
            else if (!lines.Problem().empty())
                error = lines.Problem();
            return false;
        }
        ++line;
        text.assign(found);
        return true;
    };

    if (!next() || !StartsWith(text, "LOCATION")) {
        if (error.empty()) error = "line 1: not an EPW file (it does not begin with LOCATION)";
        return false;
    }
    if (!ReadLocation(text, data.Location, error)) return false;

    // The header ends with the DATA PERIODS line; hourly files give one record per hour.
    bool periods = false;
    while (!periods && line < EpwHeaderLines) {
        if (!next()) {
            if (error.empty())
                error = "line " + std::to_string(line + 1) + ": the DATA PERIODS header line is missing";
            return false;
        }
        periods = StartsWith(text, "DATA PERIODS");
    }
    if (!periods) {
        error = "line " + std::to_string(line) + ": the DATA PERIODS header line is missing";
        return false;
    }
    {
        FieldReader f(line, text, error);
        const auto perHour = f.WholeNumber(3, "records per hour", 1, 60);
        if (!perHour) return false;
        if (*perHour != 1)
            return f.Fail(3, "records per hour",
                          std::to_string(*perHour) + "; only hourly files (1) can be converted");
    }

    data.Hours.reserve(EpwHoursPerYear);
    int month = 1, day = 1, hour = 1; // the row expected next
    int firstBlank = 0;               // the first of a run of blank lines, which may only close the file
    while (next()) {
        if (Trimmed(text).empty()) {
            if (firstBlank == 0) firstBlank = line;
            continue;
        }
        if (firstBlank != 0) {
            error = "line " + std::to_string(firstBlank) + ": empty line among the hourly rows";
            return false;
        }
        EpwHour h;
        if (!ReadHour(line, text, h, error)) return false;
        if (h.Month == 2 && h.Day == 29) continue;
        if (static_cast<int>(data.Hours.size()) == EpwHoursPerYear) {
            error = "line " + std::to_string(line) + ": more than 8760 hourly rows";
            return false;
        }
        if (h.Month != month || h.Day != day || h.Hour != hour) {
            error = "line " + std::to_string(line) +
                    ", fields 2-4 (month, day, hour): " + std::to_string(h.Month) + "/" +
                    std::to_string(h.Day) + " hour " + std::to_string(h.Hour) + " where " +
                    std::to_string(month) + "/" + std::to_string(day) + " hour " + std::to_string(hour) +
                    " was expected";
            return false;
        }
        data.Hours.push_back(h);
        if (++hour > 24) {
            hour = 1;
            if (++day > DaysInMonth[static_cast<std::size_t>(month - 1)]) {
                day = 1;
                ++month;
            }
        }
    }
    if (!error.empty()) return false;
    if (static_cast<int>(data.Hours.size()) < EpwHoursPerYear) {
        error = "line " + std::to_string((firstBlank != 0 ? firstBlank : line + 1)) +
                ": the file ends after " + std::to_string(data.Hours.size()) + " of 8760 hourly rows";
        return false;
    }
    return true;
}

} // namespace

bool ReadEpw(std::string_view text, EpwData& data, std::string& error) {
    error.clear();
    LineReader lines("", text, EpwMaxLineLength);
    return ReadEpwLines(lines, data, error);
}

bool ReadEpwFile(const std::string& path, EpwData& data, std::string& error) {
    error.clear();
    std::string reason;
    auto lines = LineReader::Open(path, reason, EpwMaxLineLength);
    if (!lines) {
        error = "cannot read " + path + " (" + reason + ")";
        return false;
    }
    if (!ReadEpwLines(*lines, data, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
