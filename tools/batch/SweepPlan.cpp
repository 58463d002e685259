/*
 * Turns the parameter table into a sweep plan. PlanSweep reads the header, finds the optional name
 * column and the parameter columns, and applies each further row's values to a copy of the
 * template through ApplyValues. Each row becomes a PlannedCase that keeps its values, problem and
 * material warnings. Faults of the table as a whole refuse the plan: an unreadable table, a
 * duplicate column or case name, a bad name or too large a size. A fault of one row only marks
 * that case. CaseInput repeats the same application later to build each case's data file.
 */
#include "SweepPlan.h"

#include <algorithm>
#include <map>

#include "CaseParameters.h"
#include "CsvTable.h"
#include "core/session/FileNames.h"
#include "core/text/PrintableText.h"

namespace {

// Names the sweep's own files take in its folder.
constexpr std::string_view Reserved[] = {"summary.csv", "sweep.csv", "cases.txt"};

// Only spaces and tabs are removed; cell contents otherwise keep their form.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

// Since the name becomes a folder inside DIR, the rules keep it a single plain path part.
std::optional<std::string> CaseNameProblem(std::string_view name) {
    if (name.empty()) return std::string("a case needs a name");
    if (name.size() > 64) return "a case name has at most 64 characters: " + std::string(name);
    const bool safe = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
    // The leading-dot rule refuses "." and "..", which would name DIR itself or its parent.
    if (!safe || name.front() == '.')
        return "a case name consists of letters, digits, '-', '_' and '.', and does not begin with '.': " +
               std::string(name);
    // Compared upper-cased, so "Summary.CSV" is refused as well.
    for (auto reserved : Reserved)
        if (UpperCase(std::string(name)) == UpperCase(std::string(reserved)))
            return "the case name " + std::string(name) + " is the name of the sweep's own file";
    return std::nullopt;
}

namespace {

// The template with one row's values applied: the problem of the first value that does not fit,
// or nothing. An empty cell keeps the template's value.
std::optional<std::string> ApplyValues(TInputData& in, const EditionRules& rules,
                                       const std::vector<std::string>& columns,
                                       const std::vector<std::string>& values,
                                       const MaterialLines* materials) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A cell holding only blanks counts as empty too.
        if (Trim(values[c]).empty()) continue;
        if (const auto problem = ApplyParameter(in, rules, columns[c], values[c], materials))
            return "column " + columns[c] + ": " + *problem;
    }
    // Layer checks run only after every value is applied, so each check sees the row's final data,
    // whatever order the columns come in.
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!Trim(values[c]).empty())
            if (const auto problem = LayerBeyondCount(in, columns[c]))
                return "column " + columns[c] + ": " + *problem;
    return std::nullopt;
}

// What a planned case costs in memory, near enough.
std::size_t HeldBytes(const PlannedCase& c) {
    // Sizes of the object and of its strings' characters; allocation overhead is left out.
    std::size_t bytes = sizeof c + c.Name.size() + c.Problem.size();
    for (const auto& v : c.Values)
        bytes += sizeof v + v.size();
    for (const auto& w : c.Warnings)
        bytes += sizeof w + w.size();
    return bytes;
}

} // namespace

std::optional<SweepPlan> PlanSweep(const TInputData& templ, const EditionRules& rules, LineReader& lines,
                                   std::string& error, const MaterialLines* materials) {
    CsvReader table(lines);
    auto refused = [&](const std::string& why) {
        error = "the parameter table cannot be read: " + why;
        return std::nullopt;
    };
    CsvRow headerRow;
    // The first Next fails either on a read error or on a table without rows, and each case gets
    // its own message.
    if (!table.Next(headerRow)) {
        if (!table.Error().empty()) return refused(table.Error());
        error = "the parameter table is empty: its first row names the columns, each further row is a case";
        return std::nullopt;
    }
    const std::vector<std::string>& header = headerRow.Cells;
    int nameColumn = -1;
    bool anyField = false;
    // Column names are compared upper-cased, so "Depth" and "DEPTH" clash.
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
            error = "the column " + WithControlCharsEscaped(column) + " is named twice in the header row";
            return std::nullopt;
        }
        // Only the exact lower-case "name" is the name column; it is not a parameter.
        if (column == "name") {
            nameColumn = int(c);
            continue;
        }
        anyField = anyField || IsParameterColumn(column);
        columns.push_back(column);
        columnOf.push_back(int(c));
    }
    // A table is refused only when it has neither a parameter column nor a name column, which
    // catches a missing header row.
    if (!anyField && nameColumn < 0) {
        const auto nearest = NearestParameterColumn(Trim(header.front()));
        error = "the first row of the parameter table names no field of the data set (" +
                WithControlCharsEscaped(header.front()) +
                (nearest ? "; did you mean " + *nearest + "?" : "") +
                "): it must be the header row, e.g. name,layer2.Length";
        return std::nullopt;
    }

    SweepPlan plan;
    plan.Columns = columns;
    std::size_t held = 0;
    std::map<std::string, int> names; // upper-cased -> row: names differing only in case clash
    for (CsvRow row; table.Next(row);) {
        PlannedCase pc;
        pc.Row = row.Line;
        // A row too short to reach the name column gets an empty name, and CaseNameProblem then
        // refuses the whole plan.
        pc.Name = nameColumn >= 0 && std::size_t(nameColumn) < row.Cells.size()
                      ? Trim(row.Cells[std::size_t(nameColumn)])
                      : "";
        if (nameColumn < 0) pc.Name = "case" + std::to_string(row.Line);
        if (const auto problem = CaseNameProblem(pc.Name)) {
            error = "line " + std::to_string(row.Line) + ": " + WithControlCharsEscaped(*problem);
            return std::nullopt;
        }
        const auto [it, fresh] = names.emplace(UpperCase(pc.Name), row.Line);
        if (!fresh) {
            error = "line " + std::to_string(row.Line) + ": the case name " + pc.Name + " is taken by line " +
                    std::to_string(it->second) + " (names may not differ only in case)";
            return std::nullopt;
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::size_t cell = std::size_t(columnOf[c]);
            pc.Values.push_back(cell < row.Cells.size() ? row.Cells[cell] : "");
        }
        // A row with the wrong cell count is kept with a problem, and its missing values are
        // filled in as empty.
        if (row.Cells.size() != header.size()) {
            pc.Problem = "the row has " + std::to_string(row.Cells.size()) + " cells, the header row " +
                         std::to_string(header.size());
        } else {
            TInputData in = templ;
            in.OutputName = pc.Name;
            pc.Problem = ApplyValues(in, rules, columns, pc.Values, materials).value_or("");
            // Warnings are collected only for rows whose values all applied.
            for (std::size_t c = 0; c < columns.size() && pc.Problem.empty(); ++c)
                if (!Trim(pc.Values[c]).empty())
                    if (auto warning = MaterialNameDiffers(in, columns[c], materials))
                        pc.Warnings.push_back(std::move(*warning));
        }
        held += HeldBytes(pc);
        // Checked before the push, so the row after MaxSweepCases cases is refused; `held` already
        // includes this row.
        if (plan.Cases.size() == MaxSweepCases || held > MaxSweepTableBytes)
            return refused(lines.At(std::size_t(row.Line)) + "more than one sweep takes (" +
                           std::to_string(MaxSweepCases) + " cases, " +
                           std::to_string(MaxSweepTableBytes >> 20) + " MB of values): split the table");
        plan.Cases.push_back(std::move(pc));
    }
    // A read error stops the loop, and it is told here instead of being taken as the end of the
    // table.
    if (!table.Error().empty()) return refused(table.Error());
    if (plan.Cases.empty()) {
        error = "the parameter table has a header row but no case";
        return std::nullopt;
    }
    return plan;
}

TInputData CaseInput(const TInputData& templ, const EditionRules& rules, const SweepPlan& plan,
                     const PlannedCase& c, const MaterialLines* materials) {
    TInputData in = templ;
    in.OutputName = c.Name;
    // RunSweep calls this only for cases without a problem, so the result of ApplyValues is not
    // checked here.
    ApplyValues(in, rules, plan.Columns, c.Values, materials);
    return in;
}
