#pragma once
// The six result files of a run and the print-interval integrals behind their means. At every
// print time one line goes to each file; CR LF line ends, numbers as Pascal's value:w:d. Every
// write and every close is checked: a full disk must not pass for a finished run.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/SolverState.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"
#include "core/session/OutputStream.h"

// In the order the run creates, opens and writes them.
enum class OutputKind { MOI, TEM, TE2, RH, GIA, BND };
constexpr int OutputFileCount = 6;

// The extension of each output file, with its point: ".MOI", ...
const char* OutputExtension(OutputKind kind);

// The files a run writes as one set: the six result files and, when asked for, the cell
// profiles and the boundary series. They are named, opened, written and closed together; the first write that
// fails is remembered with its reason, and after it nothing more is written to any of them.
class OutputFiles {
public:
    OutputFiles() = default;
    ~OutputFiles() { Close(); }
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Names the six files `folder` + `outputName` + extension. An empty folder is the working
    // directory; otherwise it ends in "/". A non-empty `profiles` also writes the cell profiles
    // there at every print-out, a non-empty `series` the boundary values at full precision.
    void Assign(const std::string& folder, const std::string& outputName, const std::string& profiles = {},
                const std::string& series = {});
    const std::string& Path(OutputKind kind) const { return m_paths[Index(kind)]; }
    // Every file of the set, the six result files first.
    std::vector<std::string> Paths() const;

    // A file that cannot be created or opened, and why.
    struct OpenFailure {
        std::string Path, Reason;
    };
    // Fresh start: every file empty. Every file is first opened without truncating it, so when
    // one of them cannot be created no file has been emptied, files this call created are
    // removed again, nothing stays open and the file that failed is returned.
    std::optional<OpenFailure> Create();
    // Continued run: every file opened for appending (created when missing); on failure
    // nothing stays open and the file that failed is returned.
    std::optional<OpenFailure> OpenForAppend();
    // In the order TEM, TE2, RH, MOI, GIA, BND, then the profiles and the series. A file whose buffered lines
    // cannot be written out as it closes counts as a write failure.
    void Close();
    bool IsOpen() const { return m_streams[0].IsOpen(); }

    // Writes `text` and CR LF.
    void WriteLine(OutputKind kind, std::string_view text);
    // One row per cell into the profile file, when there is one.
    void WriteProfiles(const EditionRules& rules, const TSolverState& st, double simulationTime);
    // One row into the boundary series, when there is one.
    void WriteSeries(const TInputData& in, const EditionRules& rules, const TSolverState& st,
                     double simulationTime, std::int32_t P);
    // The first file that could not be written or closed since the files were opened, with the
    // reason; nothing while every write has succeeded.
    std::optional<OpenFailure> WriteFailure() const;
    bool WriteFailed() const { return m_failed >= 0; }

private:
    static constexpr int Profiles = OutputFileCount;   // the index of the profile file
    static constexpr int Series = OutputFileCount + 1; // the index of the boundary series
    static constexpr int Slots = OutputFileCount + 2;
    static int Index(OutputKind kind) { return static_cast<int>(kind); }
    // The six result files always, the others when named.
    bool Used(int index) const { return index < OutputFileCount || !m_paths[index].empty(); }
    std::optional<OpenFailure> OpenAll(bool fresh);
    bool Write(int index, std::string_view text);
    std::array<OutputStream, Slots> m_streams;
    std::array<std::string, Slots> m_paths;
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
