#pragma once
// The cases of a parameter sweep: the template's data set with one table row's values each.
// A table that cannot serve as a whole (no header row, nothing in it, duplicate columns,
// unsafe or clashing case names) is refused before anything runs; a row whose values do not
// fit is kept with its problem and runs not. The table is read row by row, and only the values
// as written are kept, so a sweep holds at most MaxSweepCases cases and MaxSweepTableBytes of
// them: a larger table is refused as soon as it is seen to be larger.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/InputData.h"
#include "core/session/EditionRules.h"
#include "core/text/LineReader.h"

constexpr std::size_t MaxSweepCases = 100000;
constexpr std::size_t MaxSweepTableBytes = std::size_t(16) << 20;

struct PlannedCase {
    int Row = 0;                       // line of the parameter table, from 1 (the header is line 1)
    std::string Name;                  // folder and output name
    std::vector<std::string> Values;   // one per parameter column, as written in the table
    std::string Problem;               // "column layer2.Length: not a finite number: x"; empty when fit
    std::vector<std::string> Warnings; // doubts about a case that runs (a name without its properties)
};

struct SweepPlan {
    std::vector<std::string> Columns; // the parameter columns, without "name"
    std::vector<PlannedCase> Cases;
};

// Whether a case name is safe as a folder and output name: 1 to 64 letters, digits, "-", "_"
// and ".", not beginning with "."; the problem in words otherwise.
std::optional<std::string> CaseNameProblem(std::string_view name);

// The plan, or nothing with `error` set. Cases without a "name" column are called case1,
// case2, ... after their line in the table.
// `materials`: the material list the "layer<N>.Material" columns name their materials from.
std::optional<SweepPlan> PlanSweep(const TInputData& templ, const EditionRules& rules, LineReader& table,
                                   std::string& error, const std::vector<std::string>* materials = nullptr);

// The data set of a case that fits: the template with the case's values and its name.
TInputData CaseInput(const TInputData& templ, const EditionRules& rules, const SweepPlan& plan,
                     const PlannedCase& c, const std::vector<std::string>* materials = nullptr);
