/*
 * Writes one CSV row per cell for a solver state, and reads one cell's time series back from such
 * a file. The writer turns time, position, temperature and RH into text with fixed formats.
 * ProfileTime, ProfileCellConditions and ProfileCellX pass values through those same formats, so
 * figures computed during a run equal those read from the file later. The reader finds its columns
 * by header name. It then either filters rows by a given cell number, or holds the first
 * print-out's rows until that print-out ends, picks the cell nearest to a position and from then
 * on keeps only that cell's rows.
 */
#include "core/engine/ProfileCsv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "core/engine/Moisture.h"
#include "core/model/InputData.h"
#include "core/text/LineReader.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

namespace {

// Up to this many problems are listed; later ones are only counted and summed up in one closing
// line.
constexpr std::size_t MaxProblems = 20;

std::string_view Trim(std::string_view s) {
    // Quotes are stripped with the blanks, so the field "1.5" reads as 1.5; CR is stripped only at
    // the end, for CR LF lines.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '"'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '"'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> SplitCommas(std::string_view line) {
    std::vector<std::string_view> out;
    while (true) {
        // Each comma closes a field, so "a,,b" gives three fields and an empty line gives one
        // empty field.
        const std::size_t end = line.find(',');
        out.push_back(Trim(line.substr(0, end)));
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    return out;
}

// "T [C]" -> "t": the name before its unit, in lower case.
std::string ColumnName(std::string_view heading) {
    // Without '[' find gives npos and substr keeps the whole heading, so "Cell" becomes "cell".
    const std::size_t unit = heading.find('[');
    std::string name(Trim(heading.substr(0, unit)));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name;
}

} // namespace

namespace {

std::string TimeText(double simulationTime) {
    return FormatGeneral(simulationTime, 12);
}
std::string XText(double x) {
    return FormatGeneral(x, 7);
}
constexpr int TemperatureDecimals = 4, RHDecimals = 4;
std::string TemperatureText(double T) {
    return FormatFixed(T, 0, TemperatureDecimals);
}
std::string RHText(double phi) {
    return FormatFixed(100 * phi, 0, RHDecimals);
}
// `value` as FormatFixed writes it with `decimals` and ParseReal reads it back, without a string
// on the heap: the mould index reads these at every print-out.
double AsWritten(double value, int decimals) {
    std::array<char, 400> buf{}; // 309 integer digits at most, a sign, a point and the decimals
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    // If to_chars reports an error, the value is returned unrounded.
    if (res.ec != std::errc()) return value;
    return ParseReal(std::string_view(buf.data(), std::size_t(res.ptr - buf.data()))).value_or(value);
}

} // namespace

double ProfileTime(double simulationTime) {
    // A whole number of seconds below 12 digits is written as it is.
    if (simulationTime == std::trunc(simulationTime) && std::fabs(simulationTime) < 1e11)
        return simulationTime;
    // Any other time is rounded to the 12 significant digits TimeText writes and parsed back; if
    // parsing fails, the exact time is kept.
    return ParseReal(TimeText(simulationTime)).value_or(simulationTime);
}

ProfileConditions ProfileCellConditions(const TSolverState& st, int k) {
    const double T = st.Temperature[std::size_t(k)];
    const double phi = RelativeHumidity(st, k, st.MoistureContent[std::size_t(k)]);
    // RH is scaled to percent before rounding, exactly as RHText scales it before writing 4
    // decimals.
    return {AsWritten(T, TemperatureDecimals), AsWritten(100 * phi, RHDecimals)};
}

double ProfileCellX(const TSolverState& st, int k) {
    const double x = st.NodePosition[std::size_t(k)];
    return ParseReal(XText(x)).value_or(x);
}

std::vector<std::string> ProfileCsvRows(const EditionRules& rules, const TSolverState& st,
                                        double simulationTime) {
    std::vector<std::string> rows;
    const std::string time = TimeText(simulationTime);
    // Cells are numbered from 1, and rows stop at MaxCells even when CellCount is larger.
    for (int k = 1; k <= st.CellCount && k <= MaxCells; ++k) {
        const double T = st.Temperature[k];
        const double w = st.MoistureContent[k];
        const double phi = RelativeHumidity(st, k, w);
        // The vapour content of this row's own T and RH (the solver's profile is one step older).
        const double saturation = SaturationVapourContent(rules.Saturation, T);
        // A saturation content that is not positive gives a vapour content of 0. The factor 1000
        // below scales v to the header's g/m3.
        const double v = saturation > 0 ? phi * saturation : 0;
        rows.push_back(time + "," + std::to_string(k) + "," + std::to_string(st.CellLayer[k]) + "," +
                       XText(st.NodePosition[k]) + "," + TemperatureText(T) + "," + RHText(phi) + "," +
                       FormatFixed(w, 0, 6) + "," + FormatFixed(1000 * v, 0, 4));
    }
    return rows;
}

CellSeries ReadProfileCsvCell(const std::string& path, const CellChoice& choice) {
    std::string reason;
    auto lines = LineReader::Open(path, reason);
    // When the file cannot be opened, Opened stays false and the only content is one problem.
    if (!lines) {
        CellSeries out;
        out.Problems.push_back(CannotOpenMessage(path, reason));
        return out;
    }
    return ReadProfileCsvCell(*lines, choice);
}

CellSeries ReadProfileCsvCell(LineReader& lines, const CellChoice& choice) {
    CellSeries out;
    // Opened is true once reading starts, even if no row is kept.
    out.Opened = true;
    std::size_t more = 0;
    auto problem = [&](std::size_t line, const std::string& what) {
        if (out.Problems.size() < MaxProblems)
            out.Problems.push_back(lines.At(line) + what);
        else
            ++more;
    };

    // Indices into names, column and value; Wanted is their count.
    enum { Time, Cell, X, T, RH, Wanted };
    const char* names[Wanted] = {"time", "cell", "x", "t", "rh"};
    int column[Wanted] = {-1, -1, -1, -1, -1};
    std::size_t columns = 0;

    // Choosing by position: the rows of the first print-out (one per cell at most) are kept
    // until the cell is known.
    struct Sample {
        int cell;
        double x, time, T, RH;
    };
    std::vector<Sample> first;
    // Without a position the chosen number is used as given, and rows are filtered from the start.
    bool chosen = !choice.X.has_value();
    out.Cell = chosen ? choice.Cell : 0;
    // Picks the held row nearest to choice.X. A later row wins only when it is strictly nearer, so
    // ties keep the earlier one. For example, with rows at 0.1 and 0.3 m and a target of 0.25, the
    // distances are 0.15 and 0.05, so the cell at 0.3 is chosen. That cell's held rows are then
    // copied, so the first print-out is not lost.
    auto choose = [&] {
        double best = 0;
        for (const auto& s : first) {
            const double d = std::fabs(s.x - *choice.X);
            // out.Cell is still 0 before the first candidate, so the first row sets best.
            if (out.Cell == 0 || d < best) {
                best = d;
                out.Cell = s.cell;
            }
        }
        for (const auto& s : first)
            if (s.cell == out.Cell) {
                out.X = s.x;
                out.Time.push_back(s.time);
                out.T.push_back(s.T);
                out.RH.push_back(s.RH);
            }
        chosen = true;
    };

    std::string_view line;
    while (lines.Next(line)) {
        const std::size_t number = lines.LineNumber();
        if (Trim(line).empty()) continue;
        const auto fields = SplitCommas(line);
        // The first non-blank line is the header; data rows may have more fields than it, but not
        // fewer.
        if (columns == 0) {
            columns = fields.size();
            for (std::size_t f = 0; f < fields.size(); ++f)
                for (int c = 0; c < Wanted; ++c)
                    if (column[c] < 0 && ColumnName(fields[f]) == names[c]) column[c] = int(f);
            std::string missing;
            for (int c = 0; c < Wanted; ++c)
                if (column[c] < 0 && (c != X || choice.X))
                    missing += std::string(missing.empty() ? "" : ", ") + names[c];
            if (!missing.empty()) {
                problem(number, "the header lacks the column(s) " + missing);
                // A header without a required column ends the reading with no rows kept.
                break;
            }
            continue;
        }
        if (fields.size() < columns) {
            problem(number, std::to_string(fields.size()) + " values where the header has " +
                                std::to_string(columns));
            continue;
        }
        double value[Wanted] = {};
        bool ok = true;
        // The loop stops at the first value that is not a number, so a row gives one problem. An
        // absent x column leaves its value at 0.
        for (int c = 0; c < Wanted && ok; ++c) {
            if (column[c] < 0) continue;
            const std::string_view field = fields[std::size_t(column[c])];
            const auto v = ParseReal(field);
            if (!v) {
                problem(number, "\"" + WithControlCharsEscaped(field) + "\" is not a number");
                ok = false;
            } else {
                value[c] = *v;
            }
        }
        if (!ok) continue;
        // A cell is a whole number within the cells a wall can have: 1.9 is no cell.
        const double cellValue = value[Cell];
        // Written in negated form, so a NaN cell value fails the range test and is rejected too.
        if (!(cellValue >= 1 && cellValue <= MaxCells) || cellValue != std::floor(cellValue)) {
            problem(number, "\"" + WithControlCharsEscaped(fields[std::size_t(column[Cell])]) +
                                "\" is not a cell number (a whole number from 1 to " +
                                std::to_string(MaxCells) + ")");
            continue;
        }
        const int cell = int(cellValue);
        if (!chosen) {
            // Holding ends when a row's time differs from the first held row or MaxCells rows are
            // held. The row that ends it then passes the cell filter below, now that the cell is
            // set.
            if (!first.empty() &&
                (value[Time] != first.front().time || first.size() == std::size_t(MaxCells))) {
                choose();
            } else {
                // A held row with RH out of range is reported and not held, so it cannot be
                // chosen.
                if (value[RH] >= 0 && value[RH] <= 100)
                    first.push_back({cell, value[X], value[Time], value[T], value[RH]});
                else
                    problem(number, "RH " + FormatGeneral(value[RH]) + " % lies outside 0..100 %");
                continue;
            }
        }
        if (cell != out.Cell) continue;
        if (value[RH] < 0 || value[RH] > 100) {
            problem(number, "RH " + FormatGeneral(value[RH]) + " % lies outside 0..100 %");
            continue;
        }
        // When the x column exists, X ends up as the last kept row's position.
        if (column[X] >= 0) out.X = value[X];
        out.Time.push_back(value[Time]);
        out.T.push_back(value[T]);
        out.RH.push_back(value[RH]);
    }
    if (!lines.Problem().empty()) out.Problems.push_back(lines.Problem());
    // A file that ends within its first print-out still chooses from the rows held.
    if (!chosen) choose();
    // With no rows kept, Cell is 0, which the header documents as "no such cell".
    if (out.Time.empty()) out.Cell = 0;
    if (more > 0)
        out.Problems.push_back(lines.Name() + ": " + std::to_string(more) + " further lines skipped");
    return out;
}
