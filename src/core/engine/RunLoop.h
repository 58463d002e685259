#pragma once
// The run loop: a fresh start or a continuation of the previous run, then time steps up to
// Stoptime with a print-out at every print time. The steps are explicit, or implicit when the
// run was started with SolverKind::Implicit (ImplicitSolver.h); everything around the step is
// the same for both. Toolkit-free: the window that hosts the
// run takes part only through the hooks, which are called a bounded number of times (never
// per cell).
#include <cstdint>
#include <functional>
#include <string>

#include "core/engine/OutputFiles.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"

struct RunHooks {
    // Let pending window messages through: every 1000 steps and after every print-out. The
    // Stop button (s.Run.StopRequested) and the progress timer are served here.
    std::function<void()> LetMessagesThrough = [] {};
    // Refresh the progress texts and the profile chart: at the start and at the end of a run.
    std::function<void()> ShowProgress = [] {};
    // A fresh start: close the max-RH window (MaxRH is set back to 0).
    std::function<void()> FreshStart = [] {};
    // MonitorCells raised the maximum RH in this step: show or update the max-RH window.
    std::function<void()> MaxRHRaised = [] {};
    // A print-out was written (the regular ones and the final one), with the state it shows.
    std::function<void()> PrintedOut = [] {};
    // The climate lookup found the climate time past the last record (`pointer` beyond it) at
    // `simulationTime`; the previous climate values stay and the run goes on. Unset, the
    // climate-pointer message is shown at every such step, as the program does; the batch tool
    // reports once per run instead.
    std::function<void(std::int32_t pointer, double simulationTime)> ClimateDataRanOut;
};

// How a run ended, for the program to show and the batch tool to turn into its exit status.
// When several apply, the first in this order is given: OutputFilesFailed, CalculationUnstable,
// PrintIntervalTooShort, ClimateDataRanOut, StoppedAtRH100, StoppedByUser, Completed.
enum class RunOutcome {
    Completed,             // Stoptime reached
    StoppedByUser,         // s.Run.StopRequested from outside the loop (the Stop button)
    StoppedAtRH100,        // a cell above 99.9 % RH with StopAtRH100 set
    PrintIntervalTooShort, // the print interval is shorter than four stable steps
    ClimateDataRanOut,     // a step found the climate time past the last climate record
    OutputFilesFailed,     // an output file could not be created, opened, written or closed
    CalculationUnstable,   // the solution left the physically possible range
};

constexpr const char* PrintIntervalTooShortMessage =
    "Print interval should be at least four times the stable time step.";

// "Output file PATH could not be written: REASON. The run has stopped."
std::string OutputWriteFailedMessage(const std::string& path, const std::string& reason);

// Runs from the current state to Stoptime, or until s.Run.StopRequested is set (the step in
// progress is completed first). A fresh start (s.State.RestartPending) creates the six files
// of `files` (named by the caller) and builds the initial state; a continued run appends to
// them and carries everything on. When a file cannot be created or opened the user is told
// which, and the run does not begin: the state is unchanged and OutputFilesFailed is returned.
// The first write that fails is shown once (warning box) and stops the run after its step.
// The caller closes the files afterwards. Clears s.Run.RunActive at the end.
RunOutcome RunSimulation(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHooks& hooks);

// The solver the next run uses: the chosen one for a fresh start, the one the previous run
// started with for a continued run.
SolverKind SolverOfNextRun(const Session& s);

// The four progress texts of the Solving window.
struct ProgressLabelTexts {
    std::string Done;     // "5 %"
    std::string time1;    // "3 days  (84 h)"
    std::string Iter;     // StepCount
    std::string dtstring; // "820.8874 s"
};
ProgressLabelTexts ProgressTexts(const Session& s);

// The classic edition's moisture limit takes the saturation content at a stored temperature:
// the warmer of the two surface temperatures. The run loop refreshes it at fixed points of the
// run (its start, every 1000 steps where it lets messages through, its end), never on a clock,
// so results do not depend on the machine's speed. Does nothing in keltra.
void RefreshStoredLimitTemperature(const EditionRules& rules, TSolverState& st);
