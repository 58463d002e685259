#include "core/engine/OutputFileReader.h"

#include <optional>
#include <string_view>

#include "core/text/NumberText.h"
#include "core/text/TextLines.h"

namespace {

constexpr std::size_t MaxProblems = 20; // a spoilt file lists its first problems only

struct Problems {
    std::vector<std::string>& texts;
    std::string name;
    std::size_t more = 0;
    void Add(std::size_t line, const std::string& what) {
        if (texts.size() < MaxProblems)
            texts.push_back(name + " line " + std::to_string(line) + ": " + what);
        else
            ++more;
    }
    void Finish() {
        if (more > 0) texts.push_back(name + ": " + std::to_string(more) + " further lines skipped");
    }
};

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
    if (commas) {
        while (true) {
            const std::size_t end = line.find(',');
            out.push_back(Trim(line.substr(0, end)));
            if (end == std::string_view::npos) break;
            line.remove_prefix(end + 1);
        }
        return out;
    }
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

std::optional<Row> ParseRow(OutputKind kind, std::string_view line, std::string& why) {
    const bool commas = kind == OutputKind::BND || kind == OutputKind::GIA;
    const auto fields = Fields(line, commas);
    Row row;
    auto number = [&](std::string_view f) -> std::optional<double> {
        const auto v = ParseReal(f);
        if (!v) why = "\"" + std::string(f) + "\" is not a number";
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
                why = "\"" + std::string(fields[i]) + "\" is not a print number";
                return std::nullopt;
            }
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
        why = "\"" + std::string(fields[0]) + "\" is not a print number";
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

// The TE2 header: title line, "N:", N, "x(1..N): ", the positions, the column heading.
// Returns the index of the first data line, or nothing when the header is not there.
std::optional<std::size_t> ReadTE2Header(const std::vector<std::string_view>& lines, OutputTable& t,
                                         Problems& problems) {
    std::size_t i = 0;
    while (i < lines.size() && Trim(lines[i]).empty())
        ++i;
    if (i + 4 >= lines.size() || Trim(lines[i]) != "N:") {
        problems.Add(i + 1, "the cell count and positions (\"N:\") are missing");
        return std::nullopt;
    }
    const auto n = ParseInteger(Trim(lines[i + 1]));
    if (!n || *n < 1 || *n > MaxCells) {
        problems.Add(i + 2, "not a cell count");
        return std::nullopt;
    }
    for (const auto f : Fields(lines[i + 3], false)) {
        const auto x = ParseReal(f);
        if (!x) {
            problems.Add(i + 4, "\"" + std::string(f) + "\" is not a position");
            return std::nullopt;
        }
        t.CellX.push_back(*x);
    }
    if (t.CellX.size() != static_cast<std::size_t>(*n)) {
        problems.Add(i + 4,
                     std::to_string(t.CellX.size()) + " positions for " + std::to_string(*n) + " cells");
        return std::nullopt;
    }
    return i + 5; // after the column heading
}

} // namespace

OutputTable ParseOutputFile(OutputKind kind, const std::string& name, const std::string& bytes) {
    OutputTable t;
    t.Opened = true;
    Problems problems{t.Problems, name};
    const auto lines = SplitLines(bytes);
    std::size_t first = 0;
    std::size_t width = 0; // values per row, fixed by the first good row
    if (kind == OutputKind::TE2) {
        const auto start = ReadTE2Header(lines, t, problems);
        if (!start) {
            problems.Finish();
            return t;
        }
        first = *start;
        width = t.CellX.size();
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue; // title lines
        std::string why;
        auto row = ParseRow(kind, lines[i], why);
        if (row && width != 0 && row->Values.size() != width) {
            why = std::to_string(row->Values.size()) + " values where the file has " + std::to_string(width);
            row.reset();
        }
        if (!row) {
            problems.Add(i + 1, why);
            continue;
        }
        if (width == 0) width = row->Values.size();
        if (t.Columns.empty()) t.Columns.assign(width, {});
        t.Print.push_back(row->Print);
        if (kind == OutputKind::TE2) t.Time.push_back(row->Time);
        for (std::size_t c = 0; c < width; ++c)
            t.Columns[c].push_back(row->Values[c]);
    }
    problems.Finish();
    return t;
}

OutputTable ReadOutputFile(OutputKind kind, const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        OutputTable t;
        t.Problems.push_back(path + " cannot be opened.");
        return t;
    }
    return ParseOutputFile(kind, path, *bytes);
}
