/*
 * Reads a run's result files back as numbers, by print number. ReadOutputFile opens the file
 * through LineReader, and ReadOutputLines does the reading. For TE2 it first reads the header with
 * ReadTE2Header, which fixes the row width at the cell count. It then parses each non-blank line
 * with ParseRow and checks the row against the width set by the first good row. A good row goes
 * into the columns unless thinning skips it. Problems collects at most MaxProblems messages and
 * counts the rest. Finish must run last, so its summary comes after every other problem.
 */
#include "core/engine/OutputFileReader.h"

#include <optional>
#include <string_view>

#include "core/model/InputData.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

namespace {

constexpr std::size_t MaxProblems = 20; // a spoilt file lists its first problems only

struct Problems {
    std::vector<std::string>& texts;
    const LineReader& lines;
    std::size_t more = 0;
    // Each message starts with the text LineReader gives for that line, so it names the file and
    // the line. Messages past the limit only raise `more`.
    void Add(std::size_t line, const std::string& what) {
        if (texts.size() < MaxProblems)
            texts.push_back(lines.At(line) + what);
        else
            ++more;
    }
    void Finish() {
        if (more > 0) texts.push_back(lines.Name() + ": " + std::to_string(more) + " further lines skipped");
    }
};

// The carriage return counts as a blank, so CR LF lines lose their CR when trimmed or split.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Fields separated by blanks, or by commas for the comma files.
std::vector<std::string_view> Fields(std::string_view line, bool commas) {
    std::vector<std::string_view> out;
    // Every comma starts a new field and empty fields are kept: "1,,2" gives three fields, the
    // middle one empty. A trailing comma leaves an empty last field, which then fails as a number.
    if (commas) {
        while (true) {
            const std::size_t end = line.find(',');
            out.push_back(Trim(line.substr(0, end)));
            if (end == std::string_view::npos) break;
            line.remove_prefix(end + 1);
        }
        return out;
    }
    // Runs of blanks count as one separator, and leading or trailing blanks give no empty field.
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Values of one data line: print number, (TE2) time, then the columns. Empty with `why` set
// when the line cannot be used.
struct Row {
    std::int32_t Print = 0;
    double Time = 0;
    std::vector<double> Values;
};

// BND and GIA are comma files made of (print, value) pairs that all share one print number: "3,
// 1.5, 3, 2.0" gives Print 3 and Values {1.5, 2.0}. Other kinds start with the print number, then
// a time for TE2, then at least one value.
std::optional<Row> ParseRow(OutputKind kind, std::string_view line, std::string& why) {
    const bool commas = kind == OutputKind::BND || kind == OutputKind::GIA;
    const auto fields = Fields(line, commas);
    Row row;
    // Sets `why` for a field that is not a number, so each failing path below only has to return.
    auto number = [&](std::string_view f) -> std::optional<double> {
        const auto v = ParseReal(f);
        if (!v) why = "\"" + WithControlCharsEscaped(f) + "\" is not a number";
        return v;
    };
    if (commas) {
        // Pairs of print number and value.
        if (fields.size() < 2 || fields.size() % 2 != 0) {
            why = "expected pairs of print number and value";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < fields.size(); i += 2) {
            const auto p = ParseInteger(fields[i]);
            if (!p) {
                why = "\"" + WithControlCharsEscaped(fields[i]) + "\" is not a print number";
                return std::nullopt;
            }
            // The first pair sets the print number, and every later pair must repeat it.
            if (i == 0) row.Print = *p;
            if (*p != row.Print) {
                why = "print numbers differ within the line";
                return std::nullopt;
            }
            const auto v = number(fields[i + 1]);
            if (!v) return std::nullopt;
            row.Values.push_back(*v);
        }
        return row;
    }
    const std::size_t leading = kind == OutputKind::TE2 ? 2 : 1;
    if (fields.size() <= leading) {
        why = "too few values";
        return std::nullopt;
    }
    const auto p = ParseInteger(fields[0]);
    if (!p) {
        why = "\"" + WithControlCharsEscaped(fields[0]) + "\" is not a print number";
        return std::nullopt;
    }
    row.Print = *p;
    if (kind == OutputKind::TE2) {
        const auto t = number(fields[1]);
        if (!t) return std::nullopt;
        row.Time = *t;
    }
    for (std::size_t i = leading; i < fields.size(); ++i) {
        const auto v = number(fields[i]);
        if (!v) return std::nullopt;
        row.Values.push_back(*v);
    }
    return row;
}

// The TE2 header: title line, "N:", N, "x(1..N): ", the positions, the column heading. False
// when the header is not there; the data lines follow.
bool ReadTE2Header(LineReader& lines, OutputTable& t, Problems& problems) {
    std::string_view line;
    bool any = false;
    // Skips blank lines before "N:". If the file ends first, `any` stays false.
    while ((any = lines.Next(line)) && Trim(line).empty()) {
    }
    // The line a missing header is reported on: the last line read, or the one after it when the
    // file ended.
    const std::size_t first = lines.LineNumber() + (any ? 0 : 1);
    auto missing = [&] {
        problems.Add(first, "the cell count and positions (\"N:\") are missing");
        return false;
    };
    if (!any || Trim(line) != "N:" || !lines.Next(line)) return missing();
    const auto n = ParseInteger(Trim(line));
    if (!n || *n < 1 || *n > MaxCells) {
        problems.Add(lines.LineNumber(), "not a cell count");
        return false;
    }
    // Skips the "x(1..N): " line and reads the line that holds the positions.
    if (!lines.Next(line) || !lines.Next(line)) return missing();
    std::size_t positions = 0;
    for (const auto f : Fields(line, false)) {
        const auto x = ParseReal(f);
        if (!x) {
            problems.Add(lines.LineNumber(), "\"" + WithControlCharsEscaped(f) + "\" is not a position");
            return false;
        }
        // Positions are still counted past MaxCells, but no more than MaxCells are stored, so a
        // very long line cannot grow CellX beyond that while the count check below still fails.
        if (positions++ < std::size_t(MaxCells)) t.CellX.push_back(*x);
    }
    if (positions != static_cast<std::size_t>(*n)) {
        problems.Add(lines.LineNumber(),
                     std::to_string(positions) + " positions for " + std::to_string(*n) + " cells");
        // A mismatched header leaves no partial positions behind.
        t.CellX.clear();
        return false;
    }
    if (!lines.Next(line)) return missing(); // the column heading
    return true;
}

// Every second row kept, from the first: the rows kept are those whose number among the good
// rows is a multiple of twice the stride.
void DropEverySecondRow(OutputTable& t) {
    // Keeps indices 0, 2, 4, ...: five rows become the rows at 0, 2 and 4.
    auto halve = [](auto& v) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < v.size(); i += 2)
            v[kept++] = v[i];
        v.resize(kept);
    };
    halve(t.Print);
    halve(t.Time);
    for (auto& c : t.Columns)
        halve(c);
}

} // namespace

OutputTable ReadOutputLines(OutputKind kind, LineReader& lines) {
    OutputTable t;
    t.Opened = true;
    Problems problems{t.Problems, lines};
    // For TE2 the header's cell count fixes the width, so every row needs exactly N temperatures.
    // For other kinds the first usable row fixes it.
    std::size_t width = 0; // values per row, fixed by the first good row
    if (kind == OutputKind::TE2) {
        if (!ReadTE2Header(lines, t, problems)) {
            if (!lines.Problem().empty()) t.Problems.push_back(lines.Problem());
            problems.Finish();
            return t;
        }
        width = t.CellX.size();
    }
    std::size_t good = 0; // rows that could be used, kept or not
    std::string_view line;
    while (lines.Next(line)) {
        if (Trim(line).empty()) continue; // title lines
        std::string why;
        auto row = ParseRow(kind, line, why);
        if (row && row->Values.size() > std::size_t(MaxCells)) {
            why = std::to_string(row->Values.size()) + " values, more than a result file has";
            row.reset();
        }
        if (row && width != 0 && row->Values.size() != width) {
            why = std::to_string(row->Values.size()) + " values where the file has " + std::to_string(width);
            row.reset();
        }
        if (!row) {
            problems.Add(lines.LineNumber(), why);
            continue;
        }
        if (width == 0) width = row->Values.size();
        const std::size_t index = good++;
        // With Stride 2, only the usable rows numbered 0, 2, 4, ... are stored.
        if (index % t.Stride != 0) continue;
        // Thinned before the row goes in, so that no column grows beyond the limit.
        if ((t.Rows() + 1) * width > MaxTableValues) {
            DropEverySecondRow(t);
            t.Stride *= 2;
            if (index % t.Stride != 0) continue;
        }
        // The columns are created at the first stored row, once the width is known.
        if (t.Columns.empty()) t.Columns.assign(width, {});
        t.Print.push_back(row->Print);
        if (kind == OutputKind::TE2) t.Time.push_back(row->Time);
        for (std::size_t c = 0; c < width; ++c)
            t.Columns[c].push_back(row->Values[c]);
    }
    // LineReader's own read problem is added after the line problems, before Finish adds its count
    // of skipped lines.
    if (!lines.Problem().empty()) t.Problems.push_back(lines.Problem());
    if (t.Stride > 1)
        t.Problems.push_back(lines.Name() + " holds " + std::to_string(good) +
                             " print-outs, more than can be shown: one in " + std::to_string(t.Stride) +
                             " is kept.");
    problems.Finish();
    return t;
}

OutputTable ReadOutputFile(OutputKind kind, const std::string& path) {
    std::string reason;
    auto lines = LineReader::Open(path, reason);
    // Opened stays false, and the table holds only the reason the file could not be opened.
    if (!lines) {
        OutputTable t;
        t.Problems.push_back(CannotOpenMessage(path, reason));
        return t;
    }
    return ReadOutputLines(kind, *lines);
}
