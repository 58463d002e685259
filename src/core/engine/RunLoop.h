#pragma once
// The run loop: a fresh start or a continuation of the previous run, then explicit time steps
// up to Stoptime with a print-out at every print time. Toolkit-free: the window that hosts the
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
};

constexpr const char* PrintIntervalTooShortMessage =
    "Print interval should be at least four times the stable time step.";

// Runs from the current state to Stoptime, or until s.Run.StopRequested is set (the step in
// progress is completed first). A fresh start (s.State.RestartPending) creates the six files
// of `files` (named by the caller) and builds the initial state; a continued run appends to
// them and carries everything on. When a file cannot be created or opened the user is told
// which, and the run does not begin: the state is unchanged and false is returned. The caller
// closes the files afterwards. Clears s.Run.RunActive at the end.
bool RunSimulation(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHooks& hooks);

// The four progress texts of the Solving window.
struct ProgressLabelTexts {
    std::string Done;     // "5 %"
    std::string time1;    // "3 days  (84 h)"
    std::string Iter;     // StepCount
    std::string dtstring; // "820.8874 s"
};
ProgressLabelTexts ProgressTexts(const Session& s);

// The classic edition's moisture limit takes the saturation content at a stored temperature,
// refreshed with the progress texts: the warmer of the two surface temperatures. The run loop
// calls it at the start and at the end of a run; a window refreshing its progress during the
// run calls it too. Does nothing in keltra.
void RefreshStoredLimitTemperature(const EditionRules& rules, TSolverState& st);
