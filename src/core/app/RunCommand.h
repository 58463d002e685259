#pragma once
// The run command up to the Solving window: fresh start or continuation, the climate file,
// the preparation checks; and "Reset calculation". Shared by the program and keltra-batch.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"

constexpr const char* SimulationFinishedQuestion =
    "Simulation is finished. Do you want to reset time and output files, and start calculation from the "
    "beginning?";
constexpr const char* InputChangedQuestion =
    "Input data might have been changed. Do you want to reset time and start calculation from the beginning?";
constexpr const char* ResetCalculationQuestion = "Do you want to reset simulation time and output files?";

// A file of a case by its role in messages: {"the profile file", "/out/p.csv"}.
struct CaseFile {
    std::string Role, Path;
};

// What a run writes besides the six result files, and what it reads besides the data file, the
// climate file and the material list: all are compared before anything is opened.
struct CaseFileSet {
    std::vector<CaseFile> ExtraOutputs; // the cell profiles, the result row, the series
    std::vector<CaseFile> ExtraInputs;  // a sweep's template and parameter table
};

// Decides with the user between a fresh start and a continuation, clears InputChangedSinceRun
// and RunInputError, loads the climate file (`climateStatus` shows and hides the status panel
// around it) and makes the preparation checks. True when a run may start; false when the user
// cancelled or a check failed, with the clock and RestartPending as they were. The last check
// refuses outputs that would overwrite an input or each other (CheckOutputFiles).
bool PrepareRun(Session& s, UserPrompts& prompts, const std::function<void(bool visible)>& climateStatus = {},
                const CaseFileSet& files = {});

// The inputs of the case as the session stands: the data file (CurrentFileName), the climate
// file and the material list where they are found, then `extra`.
std::vector<CaseFile> CaseInputs(const Session& s, const std::vector<CaseFile>& extra);

// The six output files in the session's output folder, then the extra outputs.
std::vector<CaseFile> CaseOutputs(const Session& s, const std::vector<CaseFile>& extra);

// Shows a message for every output that is one of the inputs, compared by file identity, or
// that another output also names, and sets RunInputError then: a run would empty that file.
void CheckOutputFiles(Session& s, const CaseFileSet& files, UserPrompts& prompts);

// Whether `path` names one of `files` (by identity, or by its place when not there yet).
bool IsOneOf(const std::string& path, const std::vector<CaseFile>& files);

// "Reset calculation": after a Yes the clock is back at Starttime and the next run starts
// afresh. True when reset.
bool ResetCalculation(Session& s, UserPrompts& prompts);

// The six output file names in the order the run command names them: MOI, TE2, RH, TEM, GIA,
// BND, without a folder.
std::array<std::string, 6> OutputFileNames(const std::string& outputName);
