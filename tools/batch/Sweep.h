#pragma once
// A parameter sweep: the template data file once per row of the parameter table, each case in
// its own folder DIR/<name>/ with its data file and output files, run on threads of this
// process or written out as command lines for other machines; then the summary table
// DIR/summary.csv built from the finished folders. A lock in DIR keeps a second sweep out while
// one runs; nothing the sweep writes may be one of its inputs.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/app/MouldPlaces.h"
#include "core/session/EditionRules.h"
#include "core/session/ProgramState.h"

struct SweepOptions {
    std::string TemplateFile;
    std::string TableFile;
    std::string OutDir;        // absolute, ends in "/"
    std::string ClimateFolder; // absolute, ends in "/"
    std::string MaterialsFile; // the material list of layer<N>.Material; empty: the climate folder's
    std::string Edition = "keltra";
    SolverKind Solver = SolverKind::Explicit;
    int Jobs = 0;             // cases at a time; 0: one per core. Capped at the cases and four per core.
    bool Emit = false;        // write DIR/cases.txt instead of running
    std::string ProfilesName; // each case's cell profiles, a file of this name in its folder
    std::string SeriesName;   // each case's boundary series, a file of this name in its folder
    std::vector<MouldPlaceRequest> Mould; // the mould index at these places of each case
    std::string Program;                  // how cases.txt calls keltra-batch
    std::FILE* Progress = nullptr;        // where progress is shown; none: quiet
    // One line per finished case and a line of the running cases every ProgressInterval seconds
    // (for logs), in place of the bar redrawn on a terminal.
    bool ProgressLines = false;
    double ProgressInterval = 60; // [s]
    std::function<bool()> Stop;   // Ctrl-C: cases running stop after their step, the rest do not start
    std::function<void(const std::string&)> Notice; // what the user should know on the way
};

struct SweepReport {
    std::string Error;        // the sweep was refused as a whole, or its own files failed
    bool WriteFailed = false; // Error is about a file that could not be written
    int Cases = 0;            // rows of the parameter table
    int Failed = 0;           // rows that did not complete cleanly (refused, stopped, not run, doubtful)
};

SweepReport RunSweep(const SweepOptions& o, const EditionRules& rules);

// Builds DIR/summary.csv from DIR/sweep.csv and the cases' result.csv files.
SweepReport SummarizeSweep(const std::string& dir);
