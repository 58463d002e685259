#pragma once
// What the windows, or a tool's console, do around and during a run: one set, filled once by
// the caller of a case and called by the core. The run loop calls its views a bounded number of
// times (never per cell). A host (the program's Solving window) runs the loop with these views
// and adds its own progress to them. A view not filled does nothing; left unset, Host and
// ClimateDataRanOut leave the core to run the loop itself and show its own message.
#include <cstdint>
#include <functional>

#include "core/engine/RunOutcome.h"

class OutputFiles;

struct RunViews {
    // ---- Around the run (the case path)
    std::function<void(bool visible)> ClimateStatus = [](bool) {}; // the status panel while the climate loads
    std::function<void()> BeforeRun = [] {}; // hide the text viewer, show the chart when graphics are on
    std::function<void()> AfterRun = [] {};  // show the chart with the last profiles
    // Hosts the run loop on the prepared session and its output files, with these views (the
    // program's Solving window). Unset: the loop runs directly.
    std::function<RunOutcome(OutputFiles& files, const RunViews& views)> Host;

    // ---- During the run loop
    // Let pending window messages through: every 1000 steps and after every print-out. The
    // Stop button (s.Run.StopRequested) and the progress timer are served here.
    std::function<void()> LetMessagesThrough = [] {};
    // Refresh the progress and the profile chart: at the start and at the end of a run.
    std::function<void()> ShowProgress = [] {};
    // A fresh start: close the max-RH window (MaxRH is set back to 0).
    std::function<void()> FreshStart = [] {};
    // MonitorCells raised the maximum RH in this step: show or update the max-RH window.
    std::function<void()> MaxRHRaised = [] {};
    // A print-out was written (the regular ones and the final one), with the state it shows.
    std::function<void()> PrintedOut = [] {};
    // The run has ended at RH 100 % (StopAtRH100): say where, once the loop is over.
    std::function<void()> StoppedAtRH100 = [] {};
    // The climate lookup found the climate time past the last record (`pointer` beyond it) at
    // `simulationTime`; the previous climate values stay and the run goes on. Unset, the
    // climate-pointer message is shown at every such step, as the program does.
    std::function<void(std::int32_t pointer, double simulationTime)> ClimateDataRanOut;
    // The climate data running out is told once per run, with the time it happened and the end
    // of the climate file (the batch tool), in place of ClimateDataRanOut.
    bool ClimateRanOutOnce = false;
};
