#include "SweepPlan.h"

#include <algorithm>
#include <map>

#include "CaseParameters.h"
#include "CsvTable.h"
#include "core/session/FileNames.h"

namespace {

// Names the sweep's own files take in its folder.
constexpr std::string_view Reserved[] = {"summary.csv", "sweep.csv", "cases.txt"};

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

std::optional<std::string> CaseNameProblem(std::string_view name) {
    if (name.empty()) return std::string("a case needs a name");
    if (name.size() > 64) return "a case name has at most 64 characters: " + std::string(name);
    const bool safe = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
    if (!safe || name.front() == '.')
        return "a case name consists of letters, digits, '-', '_' and '.', and does not begin with '.': " +
               std::string(name);
    for (auto reserved : Reserved)
        if (UpperCase(std::string(name)) == UpperCase(std::string(reserved)))
            return "the case name " + std::string(name) + " is the name of the sweep's own file";
    return std::nullopt;
}

std::optional<SweepPlan> PlanSweep(const TInputData& templ, const EditionRules& rules, std::string_view text,
                                   std::string& error) {
    const CsvTable table = ParseCsv(text);
    if (!table.Error.empty()) {
        error = "the parameter table cannot be read: " + table.Error;
        return std::nullopt;
    }
    if (table.Rows.empty()) {
        error = "the parameter table is empty: its first row names the columns, each further row is a case";
        return std::nullopt;
    }
    const std::vector<std::string>& header = table.Rows.front().Cells;
    int nameColumn = -1;
    bool anyField = false;
    std::map<std::string, std::string> seen; // upper-cased -> as written
    std::vector<std::string> columns;
    std::vector<int> columnOf;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string column = Trim(header[c]);
        if (column.empty()) {
            error = "column " + std::to_string(c + 1) + " of the header row has no name";
            return std::nullopt;
        }
        if (!seen.emplace(UpperCase(column), column).second) {
            error = "the column " + column + " is named twice in the header row";
            return std::nullopt;
        }
        if (column == "name") {
            nameColumn = int(c);
            continue;
        }
        anyField = anyField || IsParameterColumn(column);
        columns.push_back(column);
        columnOf.push_back(int(c));
    }
    if (!anyField && nameColumn < 0) {
        error = "the first row of the parameter table names no field of the data set (" + header.front() +
                "): it must be the header row, e.g. name,layer2.Length";
        return std::nullopt;
    }
    if (table.Rows.size() == 1) {
        error = "the parameter table has a header row but no case";
        return std::nullopt;
    }

    SweepPlan plan;
    plan.Columns = columns;
    std::map<std::string, int> names; // upper-cased -> row: names differing only in case clash
    for (std::size_t r = 1; r < table.Rows.size(); ++r) {
        const CsvRow& row = table.Rows[r];
        PlannedCase pc;
        pc.Row = row.Line;
        pc.Name = nameColumn >= 0 && std::size_t(nameColumn) < row.Cells.size()
                      ? Trim(row.Cells[std::size_t(nameColumn)])
                      : "";
        if (nameColumn < 0) pc.Name = "case" + std::to_string(row.Line);
        if (const auto problem = CaseNameProblem(pc.Name)) {
            error = "line " + std::to_string(row.Line) + ": " + *problem;
            return std::nullopt;
        }
        const auto [it, fresh] = names.emplace(UpperCase(pc.Name), row.Line);
        if (!fresh) {
            error = "line " + std::to_string(row.Line) + ": the case name " + pc.Name + " is taken by line " +
                    std::to_string(it->second) + " (names may not differ only in case)";
            return std::nullopt;
        }
        pc.Input = templ;
        pc.Input.OutputName = pc.Name;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::size_t cell = std::size_t(columnOf[c]);
            pc.Values.push_back(cell < row.Cells.size() ? row.Cells[cell] : "");
        }
        if (row.Cells.size() != header.size()) {
            pc.Problem = "the row has " + std::to_string(row.Cells.size()) + " cells, the header row " +
                         std::to_string(header.size());
        }
        // An empty cell keeps the template's value.
        for (std::size_t c = 0; c < columns.size() && pc.Problem.empty(); ++c) {
            if (Trim(pc.Values[c]).empty()) continue;
            if (const auto problem = ApplyParameter(pc.Input, rules, columns[c], pc.Values[c]))
                pc.Problem = "column " + columns[c] + ": " + *problem;
        }
        for (std::size_t c = 0; c < columns.size() && pc.Problem.empty(); ++c)
            if (!Trim(pc.Values[c]).empty())
                if (const auto problem = LayerBeyondCount(pc.Input, columns[c]))
                    pc.Problem = "column " + columns[c] + ": " + *problem;
        plan.Cases.push_back(std::move(pc));
    }
    return plan;
}
