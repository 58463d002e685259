#pragma once
// Checks made before a run: the input against the solver's limits and the loaded climate series.

struct EditionRules;
struct ProgramState;
struct TClimateData;
struct TInputData;
class UserPrompts;

constexpr double LatestStarttime = 31536000.0;      // [s] one year of 365 days
constexpr double AnnualLastRecordTime = 31535900.0; // [s] one year less 100 s
constexpr double AnnualFirstRecordTime = 100.0;     // [s]
constexpr double MaxPrintOuts = 100000.0;

// Shows one information box for every failing check, in a fixed order, and leaves
// state.RunInputError true when any check failed (false otherwise). Changes no input.
void CheckRunInput(const TInputData& in, const TClimateData& c, ProgramState& st, const EditionRules& rules,
                   UserPrompts& prompts);
