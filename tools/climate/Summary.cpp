#include "Summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "core/engine/Moisture.h"
#include "core/session/EditionRules.h"
#include "core/text/NumberText.h"

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double SecondsPerYear = 365 * SecondsPerDay;
constexpr std::array<int, 12> DaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Time-weighted sums of one month (or the whole series).
struct Sums {
    double Seconds = 0;
    double Tout = 0, Tin = 0, vout = 0, vin = 0, dP = 0;
    double RHSecondsOut = 0, RHout = 0, RHSecondsIn = 0, RHin = 0;
    double Iout = 0, Iin = 0; // [J/m2]

    void Add(const TClimateData& c, int k, double seconds) {
        const auto u = static_cast<std::size_t>(k);
        Seconds += seconds;
        Tout += c.Tout[u] * seconds;
        Tin += c.Tin[u] * seconds;
        vout += c.vout[u] * seconds;
        vin += c.vin[u] * seconds;
        dP += c.dP[u] * seconds;
        Iout += c.Iout[u] * seconds;
        Iin += c.Iin[u] * seconds;
        // Relative humidity on the program's saturation curve; skipped where it has no value.
        const double satOut = SaturationVapourContent(SaturationCurve::TwoBranch, c.Tout[u]);
        if (satOut > 0) {
            RHout += c.vout[u] / satOut * seconds;
            RHSecondsOut += seconds;
        }
        const double satIn = SaturationVapourContent(SaturationCurve::TwoBranch, c.Tin[u]);
        if (satIn > 0) {
            RHin += c.vin[u] / satIn * seconds;
            RHSecondsIn += seconds;
        }
    }
};

double MonthEnd(int month) // [s] from the start of the year to the end of month 0..11
{
    int days = 0;
    for (int m = 0; m <= month; ++m)
        days += DaysInMonth[static_cast<std::size_t>(m)];
    return days * SecondsPerDay;
}

// Spreads the interval [from, to) of record k over the months it covers.
void Spread(const TClimateData& c, int k, double from, double to, std::array<Sums, 12>& months) {
    const double wholeYears = std::floor((to - from) / SecondsPerYear);
    if (wholeYears >= 1) {
        for (int m = 0; m < 12; ++m)
            months[static_cast<std::size_t>(m)].Add(
                c, k, wholeYears * DaysInMonth[static_cast<std::size_t>(m)] * SecondsPerDay);
        to = from + std::fmod(to - from, SecondsPerYear);
    }
    // What is left spans less than a year: at most 13 months.
    for (int guard = 0; guard < 14 && from < to; ++guard) {
        const double yearStart = std::floor(from / SecondsPerYear) * SecondsPerYear;
        const double inYear = from - yearStart;
        int m = 0;
        while (m < 11 && inYear >= MonthEnd(m))
            ++m;
        const double end = std::min(to, yearStart + MonthEnd(m));
        if (!(end > from)) break; // beyond the resolution of the time value
        months[static_cast<std::size_t>(m)].Add(c, k, end - from);
        from = end;
    }
}

// Column widths of the monthly table, with their headings.
struct TableColumn {
    const char* Heading;
    int Width;
};
constexpr std::array<TableColumn, 11> Columns = {{{"Month", 5},
                                                  {"Tout[C]", 8},
                                                  {"Tin[C]", 8},
                                                  {"vout[g/m3]", 11},
                                                  {"vin[g/m3]", 10},
                                                  {"RHout[%]", 9},
                                                  {"RHin[%]", 8},
                                                  {"Iout[kWh/m2]", 13},
                                                  {"Iin[kWh/m2]", 12},
                                                  {"dP[Pa]", 8},
                                                  {"hours", 7}}};

std::string Column(std::size_t column, double value, int decimals) {
    return FormatFixed(value, Columns[column].Width, decimals);
}

std::string Heading() {
    std::string line;
    for (const TableColumn& c : Columns) {
        const std::string h = c.Heading;
        line +=
            std::string(static_cast<std::size_t>(std::max(0, c.Width - static_cast<int>(h.size()))), ' ') + h;
    }
    return line + "\n";
}

std::string Row(const char* name, const Sums& s) {
    std::string line = name;
    line.resize(static_cast<std::size_t>(Columns[0].Width), ' ');
    if (s.Seconds <= 0) return line + "   no data\n";
    const double t = s.Seconds;
    const auto blank = [](std::size_t column) {
        return std::string(static_cast<std::size_t>(Columns[column].Width), ' ');
    };
    line += Column(1, s.Tout / t, 2) + Column(2, s.Tin / t, 2);
    line += Column(3, s.vout / t * 1000, 3) + Column(4, s.vin / t * 1000, 3);
    line += s.RHSecondsOut > 0 ? Column(5, s.RHout / s.RHSecondsOut * 100, 1) : blank(5);
    line += s.RHSecondsIn > 0 ? Column(6, s.RHin / s.RHSecondsIn * 100, 1) : blank(6);
    line += Column(7, s.Iout / 3.6e6, 2) + Column(8, s.Iin / 3.6e6, 2);
    line += Column(9, s.dP / t, 3) + Column(10, t / 3600, 0);
    return line + "\n";
}

} // namespace

std::string ClimateSummaryText(const TClimateData& c, const std::string& title) {
    const int n = std::clamp(c.Count, 0, ClimateCapacity);
    std::string text = "Title: " + title + "\n";
    text += "Records: " + std::to_string(n) + "\n";
    if (n == 0) return text;
    const auto time = [&c](int k) { return static_cast<double>(c.Time[static_cast<std::size_t>(k)]); };
    text += "Time span: " + FormatGeneral(time(1), 10) + " s to " + FormatGeneral(time(n), 10) + " s (" +
            FormatGeneral((time(n) - time(1)) / SecondsPerDay, 6) + " days)\n";

    // Steps between records: the most common one is the regular step, longer ones are gaps.
    std::map<double, int> steps;
    for (int k = 1; k < n; ++k)
        ++steps[time(k + 1) - time(k)];
    double regular = 0;
    int regularCount = 0;
    for (const auto& [step, count] : steps) {
        if (count > regularCount) {
            regular = step;
            regularCount = count;
        }
    }
    if (n > 1)
        text += "Step: " + FormatGeneral(regular, 10) + " s (" + std::to_string(regularCount) + " of " +
                std::to_string(n - 1) + ")\n";
    int gaps = 0, disorders = 0;
    std::string gapLines;
    constexpr int listed = 10;
    for (int k = 1; k < n; ++k) {
        const double step = time(k + 1) - time(k);
        if (step <= 0) {
            if (++disorders <= listed)
                gapLines += "  not ascending: record " + std::to_string(k + 1) + " at " +
                            FormatGeneral(time(k + 1), 10) + " s after " + FormatGeneral(time(k), 10) +
                            " s\n";
        } else if (step > regular) {
            if (++gaps <= listed)
                gapLines += "  gap: " + FormatGeneral(step, 10) + " s after record " + std::to_string(k) +
                            " at " + FormatGeneral(time(k), 10) + " s\n";
        }
    }
    text += "Gaps: " + std::to_string(gaps) + ", times not ascending: " + std::to_string(disorders) + "\n";
    text += gapLines;
    if (gaps + disorders > 2 * listed) text += "  ...\n";

    // Monthly means; each record holds from its time to the next record's.
    std::array<Sums, 12> months{};
    Sums year;
    for (int k = 1; k < n; ++k) {
        const double from = time(k), to = time(k + 1);
        if (to > from) {
            Spread(c, k, from, to, months);
            year.Add(c, k, to - from);
        }
    }
    text += "\n" + Heading();
    for (int m = 0; m < 12; ++m)
        text += Row(MonthNames[static_cast<std::size_t>(m)], months[static_cast<std::size_t>(m)]);
    text += Row("All", year);
    return text;
}
