#pragma once
// One case from its request to its result: the one way every caller runs a case. The program's
// Solve command (its Solving window hosting the run loop), `keltra-batch run` with or without
// --record and every case of a sweep; `keltra-batch check` uses the first half, PrepareCase.
// Callers differ only in the run views (RunViews.h) they fill.
#include <optional>
#include <string>
#include <vector>

#include "core/app/MouldPlaces.h"
#include "core/app/PrintOutStatistics.h"
#include "core/app/RunCommand.h"
#include "core/engine/RunLoop.h"

struct CaseRequest {
    // The data file opened into the session first, as the program does at start-up followed by
    // Open (absolute). Empty: the session's data set as it stands (the program's Solve).
    std::string DataFile;
    std::string InputFolder;  // where the climate file and the material list are looked up, ends in "/"
    std::string OutputFolder; // where the six result files land, ends in "/"
    bool StopAtRH100 = false;
    SolverKind Solver = SolverKind::Explicit; // for a fresh start; a continued run keeps its own
    std::string ProfilesFile;                 // also the cell profiles at every print-out, when not empty
    std::string RecordFile;                   // also the result row (a sweep's result.csv), when not empty
    std::string SeriesFile;                   // also the boundary values at full precision, when not empty
    std::vector<CaseFile> OtherInputs;        // a sweep's template and table: never written over
    // Values a study rarely means are warned of before the checks, with `Warnings` found
    // before (a sweep's table); the result's reason keeps them all. The program does not warn.
    bool WarnImplausible = false;
    std::vector<std::string> Warnings;
    std::vector<MouldPlaceRequest> Mould; // the mould index at these places, during the run
};

// What a case gave, as a sweep's summary shows it.
struct CaseResult {
    std::optional<RunOutcome> Outcome; // nothing: refused before the run began
    std::string Reason;                // why it was refused or stopped, in words
    SolverKind Solver = SolverKind::Explicit;
    long Steps = 0;
    double SimulatedTime = 0; // [s] from the start time
    float MaxRH = 0, MaxRHTime = 0, MaxRHPosition = 0;
    int MaxRHLayer = 0;
    std::vector<std::optional<double>> LayerMoisture; // [kg/m3] at the end, per layer in use
    // Gathered from the print-outs while the loop ran without a host (keltra-batch).
    std::optional<PrintOutStatistics> Statistics;
    std::vector<MouldWatch::Result> Mould;
    bool MouldCoarseInterval = false; // print-outs more than an hour apart: the caller warns
    double WallTime = 0;              // [s]
};

// How each outcome is told: the word of a summary, the text after a batch run, its exit status.
struct OutcomeInfo {
    const char* Word; // "completed", "stopped"
    const char* Text; // "done", "stopped at RH 100 %", ...
    int ExitStatus;   // 0 only for results to use
};
OutcomeInfo DescribeOutcome(RunOutcome outcome);

// Exit statuses of the tools beside those of the outcomes.
constexpr int ExitFailure = 1;       // a file could not be written, or out of memory
constexpr int ExitRefused = 2;       // usage error or a refused case
constexpr int ExitSomeFailed = 6;    // a sweep or summary in which not every case completed cleanly
constexpr int ExitInterrupted = 130; // stopped by Ctrl-C; other stop signals give 128 + their number

// A data file opened into the session as the program does at start-up followed by Open: the
// defaults (the classic edition's Open keeps what a short file leaves out), then the file.
// False, with the reader's message, when it cannot be opened or is refused.
bool OpenCase(Session& s, const std::string& path, UserPrompts& prompts);

// The request's folders and options set in the session, the data file opened (when given),
// then PrepareRun with every output of the request checked against every input. True when the
// run may begin; otherwise the messages have said why and no output file has been touched.
bool PrepareCase(Session& s, const CaseRequest& r, UserPrompts& prompts, const RunViews& views = {});

// The whole case: PrepareCase, the output files opened as one set in the output folder (created
// when missing), the run, every file closed and checked, and the result row written to the
// record file. A file that cannot be written stops the run with a message naming it and why,
// and gives OutputFilesFailed.
CaseResult RunCase(Session& s, const CaseRequest& r, UserPrompts& prompts, const RunViews& views = {});

// Whether the case ran to its stop time without a reason to doubt it.
bool Succeeded(const CaseResult& r);

// The result as the record file holds it: a header row and one row of named fields.
std::string CaseResultTable(const CaseResult& r);
