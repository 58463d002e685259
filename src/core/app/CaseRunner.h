#pragma once
// One case from its data file to the outcome of its run, without windows: the sequence the
// program's run command and keltra-batch share. The program's windows take part through the
// views and the host (the Solving window hosts the run loop); keltra-batch runs the loop
// directly.
#include <functional>
#include <optional>
#include <string>

#include "core/engine/RunLoop.h"

// Hosts the run loop on the prepared session and its named output files and returns how the
// run ended: the program shows the Solving window, which calls RunSimulation with its hooks.
using RunHost = std::function<RunOutcome(OutputFiles& files)>;

// What the windows do around a run; each may be left unset.
struct CaseViews {
    std::function<void(bool visible)> ClimateStatus; // the status panel while the climate loads
    std::function<void()> BeforeRun; // hide the text viewer, show the chart when graphics are on
    std::function<void()> AfterRun;  // show the chart with the last profiles
};

// A data file opened into a new session as the program does at start-up followed by Open:
// the defaults, then the file, the clock at the start time and a fresh start pending. False
// (with the reader's message) when the file cannot be opened or is refused.
bool OpenCase(Session& s, const std::string& path, UserPrompts& prompts);

// After the preparation (PrepareRun said yes): names the six output files in the session's
// working folder, runs `host` between the views' BeforeRun and AfterRun, and closes the files.
// A file whose last lines cannot be written out as it closes is reported like any other write
// failure ("Output file PATH could not be written. The run has stopped.") and gives
// OutputFilesFailed.
RunOutcome RunPreparedCase(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHost& host,
                           const CaseViews& views = {});

// The whole run command: PrepareRun (its questions, the climate file, the checks), then
// RunPreparedCase. Nothing when the run did not begin because the user cancelled or a check
// failed; then no output file has been touched.
std::optional<RunOutcome> RunCase(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHost& host,
                                  const CaseViews& views = {});

// The host of a caller without windows: clears the stop request, marks the run active and
// runs the loop with `hooks`.
RunOutcome RunDirectly(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHooks& hooks);
