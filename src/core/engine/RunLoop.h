#pragma once
// The run loop: a fresh start or a continuation of the previous run, then time steps up to
// Stoptime with a print-out at every print time. The steps are explicit, or implicit when the
// run was started with SolverKind::Implicit (ImplicitSolver.h); everything around the step is
// the same for both. Toolkit-free: the window that hosts the run takes part only through the
// run views (RunViews.h), which the loop calls a bounded number of times (never per cell).
#include <string>

#include "core/engine/OutputFiles.h"
#include "core/engine/RunOutcome.h"
#include "core/engine/RunViews.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"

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
// The caller closes the files afterwards. Clears s.Run.RunActive at the end. When several
// reasons end a run, RunOutcomeRecorder gives the outcome.
RunOutcome RunSimulation(Session& s, OutputFiles& files, UserPrompts& prompts, const RunViews& views);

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
