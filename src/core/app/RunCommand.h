#pragma once
// The run command up to the Solving window: fresh start or continuation, the climate file,
// the preparation checks; and "Reset calculation". Shared by the program and keltra-batch.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"

constexpr const char* SimulationFinishedQuestion =
    "Simulation is finished. Do you want to reset time and output files, and start calculation from the "
    "beginning?";
constexpr const char* InputChangedQuestion =
    "Input data might have been changed. Do you want to reset time and start calculation from the beginning?";
constexpr const char* ResetCalculationQuestion = "Do you want to reset simulation time and output files?";

// Decides with the user between a fresh start and a continuation, clears InputChangedSinceRun
// and RunInputError, loads the climate file (`climateStatus` shows and hides the status panel
// around it) and makes the preparation checks. True when a run may start; false when the user
// cancelled or a check failed, with the clock and RestartPending as they were. The last check
// refuses output files in `outputFolder` (nothing: the session's working folder, where the run
// command puts them) that are the data file, the climate file or the material list under
// another name (CheckOutputFiles).
bool PrepareRun(Session& s, UserPrompts& prompts, const std::function<void(bool visible)>& climateStatus = {},
                const std::optional<std::string>& outputFolder = std::nullopt);

// Shows a message for every output file in `outputFolder` that is the data file
// (CurrentFileName), the climate file or the material list, compared by file identity, and
// sets RunInputError then: a run would empty that file.
void CheckOutputFiles(Session& s, const std::string& outputFolder, UserPrompts& prompts);

// "Reset calculation": after a Yes the clock is back at Starttime and the next run starts
// afresh. True when reset.
bool ResetCalculation(Session& s, UserPrompts& prompts);

// The six output file names in the order the run command names them: MOI, TE2, RH, TEM, GIA,
// BND, without a folder.
std::array<std::string, 6> OutputFileNames(const std::string& outputName);
