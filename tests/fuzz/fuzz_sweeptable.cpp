// Any bytes as a sweep's parameter table: no crash, no undefined behaviour; a plan's cases have
// safe, distinct names and build their data sets; and a table read whole reads back the same
// after being written out again row by row.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "CsvTable.h"
#include "Require.h"
#include "SweepPlan.h"
#include "core/model/Defaults.h"
#include "core/session/FileNames.h"
#include "core/session/ProgramState.h"

namespace {

TInputData Template() {
    TInputData in;
    ProgramState state;
    SetDefaults(in, state, KeltraRules());
    in.NumLayers = 2;
    in.Layer[2] = in.Layer[1];
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TInputData templ = Template();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    LineReader lines("fuzz.csv", bytes, 256);
    std::string error;
    const auto plan = PlanSweep(templ, KeltraRules(), lines, error);
    Require(plan.has_value() == error.empty());
    if (plan) {
        Require(!plan->Cases.empty() && plan->Cases.size() <= MaxSweepCases);
        std::set<std::string> names;
        for (const PlannedCase& c : plan->Cases) {
            Require(!CaseNameProblem(c.Name));
            Require(names.insert(UpperCase(c.Name)).second);
            Require(c.Values.size() == plan->Columns.size());
            if (c.Problem.empty()) Require(CaseInput(templ, KeltraRules(), *plan, c).OutputName == c.Name);
        }
    }

    LineReader whole("fuzz.csv", bytes);
    const CsvTable table = ReadCsvTable(whole, std::size_t(1) << 20);
    if (!table.Error.empty()) return 0;
    std::string written;
    std::size_t kept = 0;
    for (const CsvRow& row : table.Rows) {
        // A row of one empty cell is written as an empty line, which is no row; a first cell
        // beginning with a byte order mark loses it.
        if (row.Cells.size() == 1 && row.Cells[0].empty()) continue;
        if (written.empty() && row.Cells[0].rfind("\xEF\xBB\xBF", 0) == 0) return 0;
        written += CsvLine(row.Cells);
        ++kept;
    }
    const CsvTable again = ParseCsv(written);
    Require(again.Error.empty() && again.Rows.size() == kept);
    std::size_t r = 0;
    for (const CsvRow& row : table.Rows)
        if (!(row.Cells.size() == 1 && row.Cells[0].empty())) Require(again.Rows[r++].Cells == row.Cells);
    return 0;
}
