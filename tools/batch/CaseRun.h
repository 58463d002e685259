#pragma once
// One case of a sweep from its data file to its result: the steps of `keltra-batch run`
// (open, prepare, run into the output folder) in a session of its own, so cases may run side
// by side on threads. The result is what the sweep's summary shows of the case.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/RunLoop.h"
#include "core/session/EditionRules.h"
#include "core/session/UserPrompts.h"

struct CaseJob {
    std::string DataFile;      // absolute path
    std::string ClimateFolder; // where the climate file is looked up, ends in "/"
    std::string OutFolder;     // the output files' folder, ends in "/"
    bool StopAtRH100 = false;
};

struct CaseResult {
    std::optional<RunOutcome> Outcome; // nothing: refused before the run began
    std::string Reason;                // why it was refused or stopped, in words
    long Steps = 0;
    double SimulatedTime = 0; // [s] from the start time
    float MaxRH = 0, MaxRHTime = 0, MaxRHPosition = 0;
    int MaxRHLayer = 0;
    std::vector<std::optional<double>> LayerMoisture; // [kg/m3] at the end, per layer in use
    double WallTime = 0;                              // [s]
};

// Runs the case; `prompts` sees every message (questions are answered the batch way: No or
// Cancel) and `stop`, asked every 1000 steps, ends the run after its step when true.
CaseResult RunCaseJob(const CaseJob& job, const EditionRules& rules, UserPrompts& prompts,
                      const std::function<bool()>& stop = {});

// Whether the case ran to its stop time without a reason to doubt it.
bool Succeeded(const CaseResult& r);

// The result as the table in the case folder holds it (result.csv): a header row and one row
// of named fields; the summary takes the fields by name.
std::string CaseResultTable(const CaseResult& r);
bool WriteTextFile(const std::string& path, const std::string& text);
