#pragma once
// The six result files of a run and the print-interval integrals behind their means. At every
// print time one line goes to each file; CR LF line ends, numbers as Pascal's value:w:d. Every
// write and every close is checked: a full disk must not pass for a finished run.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/SolverState.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"

// In the order the run creates, opens and writes them.
enum class OutputKind { MOI, TEM, TE2, RH, GIA, BND };
constexpr int OutputFileCount = 6;

// The extension of each output file, with its point: ".MOI", ...
const char* OutputExtension(OutputKind kind);

class OutputFiles {
public:
    OutputFiles() = default;
    ~OutputFiles() { Close(); }
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Names the six files `folder` + `outputName` + extension. An empty folder is the working
    // directory; otherwise it ends in "/".
    void Assign(const std::string& folder, const std::string& outputName);
    const std::string& Path(OutputKind kind) const { return m_paths[Index(kind)]; }

    // Fresh start: all six files empty. Every file is first opened without truncating it, so
    // when one of them cannot be created no file has been emptied, files this call created are
    // removed again, nothing stays open and the path that failed is returned.
    std::optional<std::string> Create();
    // Continued run: all six opened for appending (created when missing); on failure nothing
    // stays open and the path that failed is returned.
    std::optional<std::string> OpenForAppend();
    // In the order TEM, TE2, RH, MOI, GIA, BND. A file whose buffered lines cannot be written
    // out as it closes counts as a write failure.
    void Close();
    bool IsOpen() const { return m_files[0] != nullptr; }

    // Writes `text` and CR LF. The first write that fails is remembered; after it nothing more
    // is written to any of the files, so the run can stop with the results written so far.
    void WriteLine(OutputKind kind, std::string_view text);
    // The path of the first file that could not be written or closed since the files were
    // opened; nothing while every write has succeeded.
    std::optional<std::string> WriteFailure() const;
    bool WriteFailed() const { return m_failed >= 0; }

private:
    static int Index(OutputKind kind) { return static_cast<int>(kind); }
    std::optional<std::string> OpenAll(const char* mode, bool removeCreatedOnFailure);
    void Fail(OutputKind kind);
    std::array<std::FILE*, OutputFileCount> m_files{};
    std::array<std::string, OutputFileCount> m_paths;
    int m_failed = -1; // index of the first file that could not be written
};

// Adds one time step (the current TimeStep) to every print-interval integral, from the values
// at the start of the pass. The classic edition holds the integrals in single precision.
void AccumulateIntegrals(const EditionRules& rules, const TInputData& in, TSolverState& st);
// The same for a time span of `dt` [s].
void AccumulateIntegrals(const EditionRules& rules, const TInputData& in, TSolverState& st, double dt);

// Sets every integral, the integrated time included, to 0.
void ResetIntegrals(TSolverState& st);

// Fresh start: the empty title line of MOI, TEM and TE2.
void WriteTitleLines(OutputFiles& files);

// Fresh start, after InitialiseSolver: the cell count and cell positions at the top of TE2.
void WriteTE2Header(const TSolverState& st, OutputFiles& files);

// The six lines of print-out number P from the integrals (means over IntegratedTime), in the
// order MOI, TEM, TE2, RH, GIA, BND, without line ends.
std::array<std::string, OutputFileCount> PrintOutLines(const TInputData& in, const EditionRules& rules,
                                                       const TSolverState& st, double simulationTime,
                                                       std::int32_t P);

// Uses up the next print number and, when time has been integrated since the last reset,
// writes one line to each file and returns true.
bool WritePrintOut(const TInputData& in, const EditionRules& rules, TSolverState& st, double simulationTime,
                   OutputFiles& files);
