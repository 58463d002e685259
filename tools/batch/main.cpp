// keltra-batch: the simulation without windows. One case per process, so sweeps can run
// cases side by side (GNU parallel); messages go to standard error, results to files.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Sweep.h"
#include "classic/core/OstrumRules.h"
#include "core/app/CaseRun.h"
#include "core/app/RunCommand.h"
#include "core/engine/MouldIndex.h"
#include "core/engine/ProfileCsv.h"
#include "core/engine/RunLoop.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "core/platform/Files.h"
#include "core/platform/StopSignals.h"
#include "core/session/FileNames.h"
#include "core/session/SafeSave.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

#ifndef KELTRA_VERSION
#define KELTRA_VERSION "unknown"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int Success = 0;

constexpr const char* Usage =
    "Usage:\n"
    "  keltra-batch run CASE.DAT [--climate-dir DIR] [--out DIR] [--edition keltra|ostrum]\n"
    "                            [--stop-at-rh100] [--profiles FILE.csv] [--quiet]\n"
    "  keltra-batch check CASE.DAT... [--climate-dir DIR] [--edition keltra|ostrum] [--quiet]\n"
    "  keltra-batch convert IN.DAT OUT.DAT --edition keltra|ostrum\n"
    "  keltra-batch sweep TEMPLATE.DAT PARAMS.csv --out DIR [--climate-dir DIR] [--jobs N]\n"
    "                     [--edition keltra|ostrum] [--emit] [--quiet]\n"
    "  keltra-batch summarize DIR\n"
    "  keltra-batch mould FILE.csv --cell N|--x METRES --class CLASS [--decline C] [--out OUT.csv]\n"
    "  keltra-batch --help | --version\n";

constexpr const char* Help =
    "\n"
    "run      Reads the data file, loads its climate file, makes the run preparation checks and\n"
    "         simulates from the start time to the stop time as a fresh start, writing the six\n"
    "         output files (OutputName.MOI .TEM .TE2 .RH .GIA .BND) into the output folder.\n"
    "check    Only reads each data file and makes the preparation checks.\n"
    "convert  Reads a data file of either edition and writes it in the chosen edition's format.\n"
    "sweep    Runs the template once per row of PARAMS.csv, each case in DIR/<name>/, and writes\n"
    "         DIR/summary.csv; with --emit only writes the cases and DIR/cases.txt, one run\n"
    "         command per case for GNU parallel or a job array.\n"
    "summarize  Writes DIR/summary.csv from the finished case folders of a sweep.\n"
    "mould    Steps the VTT mould growth index through the conditions of one cell of a profile\n"
    "         file (written by run --profiles), prints the largest index and writes the series.\n"
    "\n"
    "Options:\n"
    "  --climate-dir DIR  folder of the climate file (default: the current directory)\n"
    "  --out DIR          folder of the output files, created if needed (default: the current\n"
    "                     directory)\n"
    "  --edition NAME     keltra (default) or ostrum, the classic edition's model and formats\n"
    "  --stop-at-rh100    stop the run after the step in which a cell exceeds 99.9 % RH\n"
    "  --profiles FILE    also write the cell profiles at every print-out: time [s], cell,\n"
    "                     layer, x [m], T [C], RH [%], w [kg/m3], v [g/m3]\n"
    "  --quiet            no progress bar and no summary\n"
    "  --jobs N           sweep: cases run at a time (default: the number of cores; at most the\n"
    "                     number of cases and four per core)\n"
    "  --record FILE      run: also write the case's result row (a sweep's result.csv)\n"
    "  --cell N, --x M    mould: the cell by number, or the one nearest to x = M metres\n"
    "  --class CLASS      mould: very-sensitive, sensitive, medium-resistant or resistant\n"
    "  --decline C        mould: decline coefficient in dry periods (default 1, pine sapwood)\n"
    "  --out OUT.csv      mould: the index series (default: FILE-mould.csv)\n"
    "\n"
    "Messages go to standard error, control characters in them shown as \\xHH. Ctrl-C, SIGTERM and SIGHUP\n"
    "stop a run after its current step, with the final print-out, as the Stop button does; a sweep\n"
    "then starts no further case and writes its summary with the unfinished cases marked.\n"
    "\n"
    "Exit status:\n"
    "  0    the run reached the stop time, or stopped at RH 100 % as --stop-at-rh100 asked\n"
    "  1    an output file could not be created or written (convert: the data file); the run\n"
    "       stopped at the first failure; or out of memory\n"
    "  2    usage error, unreadable data file or failing preparation check (an output file\n"
    "       that is the data file, the climate file or the material list included); no output\n"
    "       file touched\n"
    "  3    stopped: the print interval is shorter than four stable time steps\n"
    "  4    the climate data ran out during the run; the run went on with the last climate\n"
    "       values to the stop time, so its results are not to be trusted\n"
    "  5    stopped: the calculation became unstable\n"
    "  6    sweep, summarize: not every case completed (see DIR/summary.csv)\n"
    "  129  stopped by SIGHUP\n"
    "  130  stopped by Ctrl-C (SIGINT)\n"
    "  143  stopped by SIGTERM\n";

struct Options {
    std::string Command;
    std::vector<std::string> Files;
    std::optional<std::string> ClimateDir;
    std::optional<std::string> OutDir;
    std::string Edition = "keltra";
    bool EditionGiven = false;
    bool StopAtRH100 = false;
    bool Quiet = false;
    std::optional<std::string> Record;
    std::optional<int> Jobs;
    bool Emit = false;
    std::optional<std::string> Profiles;
    // mould
    std::optional<std::string> Cell, X, Class, Decline;
};

// Text from files and the command line as printed: control characters escaped, so no escape
// sequence in a name reaches the terminal.
std::string Shown(const std::string& text) {
    return WithControlCharsEscaped(text);
}

int UsageError(const std::string& text) {
    std::fprintf(stderr, "keltra-batch: %s\n%s", Shown(text).c_str(), Usage);
    return ExitRefused;
}

// Messages of the core on standard error, each prefixed by the case. Questions are not asked
// in a batch run: they answer No or Cancel. A run may repeat one message at every step (a
// climate file that ends too early), so after a while further messages are only counted.
class BatchPrompts : public UserPrompts {
public:
    explicit BatchPrompts(const std::string& prefix) : m_prefix(Shown(prefix)) {}

    Answer Show(MsgKind, const std::string& text, MsgButtons buttons) override {
        if (m_shown < MaxShown) {
            std::fprintf(stderr, "%s%s%s\n", m_progressShown ? "\n" : "", m_prefix.c_str(),
                         Shown(text).c_str());
            m_progressShown = false;
        }
        ++m_shown;
        return buttons == MsgButtons::Ok      ? Answer::Ok
               : buttons == MsgButtons::YesNo ? Answer::No
                                              : Answer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }

    void Summarise() const {
        if (m_shown > MaxShown)
            std::fprintf(stderr, "%s%ld further messages not shown\n", m_prefix.c_str(), m_shown - MaxShown);
    }
    void ProgressShown() { m_progressShown = true; }
    long Count() const { return m_shown; }

private:
    static constexpr long MaxShown = 100;
    std::string m_prefix;
    long m_shown = 0;
    bool m_progressShown = false;
};

// A progress bar with the percentage, redrawn at most five times a second.
class ProgressBar {
public:
    ProgressBar(const Session& s, BatchPrompts& prompts, bool enabled)
        : m_s(s), m_prompts(prompts), m_enabled(enabled) {}

    void Update(bool force) {
        if (!m_enabled) return;
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - m_last < std::chrono::milliseconds(200)) return;
        m_last = now;
        const std::string done = ProgressTexts(m_s).Done;
        const double fraction =
            (m_s.State.SimulationTime - m_s.Input.Starttime) / (m_s.Input.Stoptime - m_s.Input.Starttime);
        const int width = 40;
        const int filled = fraction >= 1 ? width : fraction > 0 ? int(fraction * width) : 0;
        std::fprintf(stderr, "\r[%s%s] %6s", std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), done.c_str());
        std::fflush(stderr);
        m_prompts.ProgressShown();
    }
    void Finish() {
        if (!m_enabled || m_last == std::chrono::steady_clock::time_point{}) return;
        Update(true);
        std::fputc('\n', stderr);
    }

private:
    const Session& m_s;
    BatchPrompts& m_prompts;
    bool m_enabled;
    std::chrono::steady_clock::time_point m_last{};
};

EditionRules RulesOf(const std::string& edition) {
    return edition == "ostrum" ? OstrumRules() : KeltraRules();
}

std::string AbsoluteFolder(const std::string& dir) {
    std::error_code ec;
    std::string path = PathText(fs::absolute(NativePath(dir), ec).lexically_normal());
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += '/';
    return path;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    const fs::path p = fs::absolute(NativePath(path), ec);
    return ec ? path : PathText(p.lexically_normal());
}

// The climate file and the material list: --climate-dir, else the current directory.
std::string InputFolderOf(const Options& o) {
    return o.ClimateDir ? AbsoluteFolder(*o.ClimateDir) : WorkingDirectoryPath();
}

// The exit status of an outcome; a stop by a signal other than Ctrl-C as shells count it.
int ExitStatusOf(RunOutcome outcome) {
    if (outcome == RunOutcome::StoppedByUser && CaughtStopSignal() != 0)
        return StopSignalExitStatus(CaughtStopSignal());
    return DescribeOutcome(outcome).ExitStatus;
}

int RunOne(const Options& o) {
    const std::string caseName = FileNamePart(o.Files[0]);
    CaseRequest request;
    request.DataFile = Absolute(o.Files[0]);
    request.InputFolder = InputFolderOf(o);
    request.OutputFolder = AbsoluteFolder(o.OutDir.value_or("."));
    request.StopAtRH100 = o.StopAtRH100;
    if (o.Profiles) request.ProfilesFile = Absolute(*o.Profiles);
    if (o.Record) request.RecordFile = Absolute(*o.Record);

    Session s(RulesOf(o.Edition));
    BatchPrompts prompts(caseName + ": ");
    ProgressBar progress(s, prompts, !o.Quiet && IsTerminal(stderr));
    CaseViews views;
    views.ClimateRanOutOnce = true;
    views.Hooks.LetMessagesThrough = [&progress, &s] {
        if (CaughtStopSignal() != 0) s.Run.StopRequested = true;
        progress.Update(false);
    };
    views.Hooks.ShowProgress = [&progress] { progress.Update(true); };

    CatchStopSignals();
    const CaseResult result = RunCase(s, request, prompts, views);
    RestoreStopSignals();
    progress.Finish();
    prompts.Summarise();
    if (!result.Outcome) return ExitRefused;
    if (!o.Quiet) {
        const ProgressLabelTexts t = ProgressTexts(s);
        std::fprintf(stderr, "%s: %s, %s steps, %s written to %s\n", Shown(caseName).c_str(),
                     DescribeOutcome(*result.Outcome).Text, t.Iter.c_str(), Shown(s.Input.OutputName).c_str(),
                     Shown(request.OutputFolder).c_str());
    }
    return ExitStatusOf(*result.Outcome);
}

int Sweep(const Options& o, const std::string& program) {
    SweepOptions so;
    so.TemplateFile = Absolute(o.Files[0]);
    so.TableFile = Absolute(o.Files[1]);
    so.OutDir = AbsoluteFolder(*o.OutDir);
    so.ClimateFolder = InputFolderOf(o);
    so.Edition = o.Edition;
    so.Jobs = o.Jobs.value_or(0);
    so.Emit = o.Emit;
    so.Program = program.find_first_of("/\\") == std::string::npos ? program : Absolute(program);
    so.Progress = !o.Quiet && IsTerminal(stderr) ? stderr : nullptr;
    so.Notice = [](const std::string& text) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(text).c_str());
    };
    so.Stop = [] { return CaughtStopSignal() != 0; };
    CatchStopSignals();
    const SweepReport report = RunSweep(so, RulesOf(o.Edition));
    RestoreStopSignals();
    if (!report.Error.empty()) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(report.Error).c_str());
        return report.WriteFailed ? ExitFailure : ExitRefused;
    }
    if (!o.Quiet && o.Emit)
        std::fprintf(stderr, "%d cases written to %s, their commands in cases.txt\n", report.Cases,
                     Shown(so.OutDir).c_str());
    else if (!o.Quiet)
        std::fprintf(stderr, "%d of %d cases completed; summary.csv in %s\n", report.Cases - report.Failed,
                     report.Cases, Shown(so.OutDir).c_str());
    if (CaughtStopSignal() != 0) return StopSignalExitStatus(CaughtStopSignal());
    return o.Emit || report.Failed == 0 ? Success : ExitSomeFailed;
}

int Summarize(const Options& o) {
    const SweepReport report = SummarizeSweep(AbsoluteFolder(o.Files[0]));
    if (!report.Error.empty()) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(report.Error).c_str());
        return report.WriteFailed ? ExitFailure : ExitRefused;
    }
    if (!o.Quiet)
        std::fprintf(stderr, "%d of %d cases completed\n", report.Cases - report.Failed, report.Cases);
    return report.Failed == 0 ? Success : ExitSomeFailed;
}

int CheckCases(const Options& o) {
    int status = Success;
    for (const std::string& file : o.Files) {
        Session s(RulesOf(o.Edition));
        BatchPrompts prompts(FileNamePart(file) + ": ");
        CaseRequest request;
        request.DataFile = Absolute(file);
        request.InputFolder = request.OutputFolder = InputFolderOf(o);
        const bool ok = PrepareCase(s, request, prompts);
        if (!ok) status = ExitRefused;
        if (!o.Quiet)
            std::fprintf(stderr, "%s: %s\n", Shown(FileNamePart(file)).c_str(), ok ? "ok" : "refused");
    }
    return status;
}

// Collects the reader's messages; they are shown only when the file cannot be converted
// (a missing climate file does not matter here).
class CollectingPrompts : public UserPrompts {
public:
    Answer Show(MsgKind, const std::string& text, MsgButtons buttons) override {
        Texts.push_back(text);
        return buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
    std::vector<std::string> Texts;
};

int Convert(const Options& o) {
    // Read as keltra, which takes both editions' files without loss (names read "none" when
    // the file has none), then write in the chosen edition's format.
    Session in(KeltraRules());
    in.State.ProgramDirectory = WorkingDirectoryPath();
    CollectingPrompts prompts;
    SetDefaults(in.Input, in.State, in.Rules);
    std::error_code ec;
    const ReadResult read = fs::is_regular_file(NativePath(o.Files[0]), ec)
                                ? ReadInputDataFile(in.Input, in.State, in.Rules, o.Files[0], prompts)
                                : ReadResult::NotOpened;
    if (read != ReadResult::Read) {
        for (const auto& t : prompts.Texts)
            std::fprintf(stderr, "%s: %s\n", Shown(o.Files[0]).c_str(), Shown(t).c_str());
        if (read == ReadResult::NotOpened)
            std::fprintf(stderr, "keltra-batch: the data file %s could not be opened.\n",
                         Shown(o.Files[0]).c_str());
        return ExitRefused;
    }
    if (SameTarget(o.Files[0], o.Files[1])) {
        std::fprintf(stderr, "keltra-batch: %s is the data file being converted; choose another name.\n",
                     Shown(o.Files[1]).c_str());
        return ExitRefused;
    }
    Session out(RulesOf(o.Edition));
    out.Input = in.Input;
    const SaveResult saved = WriteInputDataFile(out.Input, out.Rules, o.Files[1]);
    if (!saved.Saved) {
        std::fprintf(stderr, "keltra-batch: %s could not be written (%s).\n", Shown(o.Files[1]).c_str(),
                     Shown(saved.Reason).c_str());
        return ExitFailure;
    }
    return Success;
}

// "1234567 s (14 days 7 h)"
std::string TimeText(double seconds) {
    return FormatGeneral(seconds, 12) + " s (" + std::to_string(static_cast<long long>(seconds / 86400)) +
           " days " + std::to_string(static_cast<long long>(std::fmod(seconds, 86400) / 3600)) + " h)";
}

int Mould(const Options& o) {
    const auto sensitivity = ParseMouldSensitivity(*o.Class);
    if (!sensitivity) return UsageError("unknown class " + *o.Class);
    double decline = 1;
    if (o.Decline) {
        const auto d = ParseReal(*o.Decline);
        if (!d || *d < 0) return UsageError("--decline needs a number of 0 or more");
        decline = *d;
    }
    CellChoice choice;
    if (o.Cell) {
        const auto cell = ParseInteger(*o.Cell);
        if (!cell || *cell < 1) return UsageError("--cell needs a cell number from 1");
        choice.Cell = *cell;
    } else {
        choice.X = ParseReal(*o.X);
        if (!choice.X) return UsageError("--x needs a position in metres");
    }
    const std::string& path = o.Files[0];
    const CellSeries cell = ReadProfileCsvCell(path, choice);
    for (const auto& problem : cell.Problems)
        std::fprintf(stderr, "%s\n", Shown(problem).c_str());
    if (!cell.Opened) return ExitRefused;
    if (cell.Cell == 0) {
        std::fprintf(stderr, "keltra-batch: %s holds no rows of %s.\n", Shown(path).c_str(),
                     o.Cell ? ("cell " + *o.Cell).c_str() : "any cell");
        return ExitRefused;
    }
    const MouldSeries m = MouldIndexSeries(cell.Time, cell.T, cell.RH, *sensitivity, decline);
    if (m.CoarseInterval) std::fprintf(stderr, "keltra-batch: warning: %s\n", CoarseIntervalWarning);

    std::string out = o.OutDir.value_or("");
    if (out.empty()) {
        const std::string stem = path.size() > 4 && (path.substr(path.size() - 4) == ".csv" ||
                                                     path.substr(path.size() - 4) == ".CSV")
                                     ? path.substr(0, path.size() - 4)
                                     : path;
        out = stem + "-mould.csv";
    }
    std::string csv = "time [s],T [C],RH [%],M [-]\r\n";
    for (std::size_t i = 0; i < m.M.size(); ++i)
        csv += FormatGeneral(cell.Time[i], 12) + "," + FormatFixed(cell.T[i], 0, 4) + "," +
               FormatFixed(cell.RH[i], 0, 4) + "," + FormatFixed(m.M[i], 0, 4) + "\r\n";
    if (SameTarget(path, out)) {
        std::fprintf(stderr, "keltra-batch: %s is the profile file being read; choose another name.\n",
                     Shown(out).c_str());
        return ExitRefused;
    }
    const SaveResult saved = SaveFileSafely(out, csv);
    std::printf("Largest mould index %s at %s; cell %d (x = %s m), %s, decline %s\n",
                FormatFixed(m.MaxM, 0, 2).c_str(), TimeText(m.MaxTime).c_str(), cell.Cell,
                FormatGeneral(cell.X, 7).c_str(), MouldClassOf(*sensitivity).Name,
                FormatGeneral(decline, 7).c_str());
    if (!saved.Saved) {
        std::fprintf(stderr, "keltra-batch: %s could not be written (%s).\n", Shown(out).c_str(),
                     Shown(saved.Reason).c_str());
        return ExitFailure;
    }
    return Success;
}

// `program` is this executable as started, which a sweep runs once per case.
int Main(const std::string& program, const std::vector<std::string>& args) {
    if (args.empty()) return UsageError("no command given");
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            std::printf("%s%s", Usage, Help);
            return Success;
        }
        if (a == "--version") {
            std::printf("keltra-batch %s\n", KELTRA_VERSION);
            return Success;
        }
        if (a == "--record" || a == "--jobs") {
            const auto v = value();
            if (!v) return UsageError(a + " needs a value");
            const auto jobs = ParseInteger(*v);
            if (a == "--record")
                o.Record = *v;
            else if (!jobs || *jobs < 1)
                return UsageError("--jobs needs a number of at least 1");
            else
                o.Jobs = *jobs;
        } else if (a == "--emit") {
            o.Emit = true;
        } else if (a == "--climate-dir" || a == "--out" || a == "--edition" || a == "--profiles" ||
                   a == "--cell" || a == "--x" || a == "--class" || a == "--decline") {
            const auto v = value();
            if (!v) return UsageError(a + " needs a value");
            if (a == "--profiles")
                o.Profiles = *v;
            else if (a == "--cell")
                o.Cell = *v;
            else if (a == "--x")
                o.X = *v;
            else if (a == "--class")
                o.Class = *v;
            else if (a == "--decline")
                o.Decline = *v;
            else if (a == "--climate-dir")
                o.ClimateDir = *v;
            else if (a == "--out")
                o.OutDir = *v;
            else {
                if (*v != "keltra" && *v != "ostrum") return UsageError("unknown edition " + *v);
                o.Edition = *v;
                o.EditionGiven = true;
            }
        } else if (a == "--stop-at-rh100") {
            o.StopAtRH100 = true;
        } else if (a == "--quiet" || a == "-q") {
            o.Quiet = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return UsageError("unknown option " + a);
        } else if (o.Command.empty()) {
            o.Command = a;
        } else {
            o.Files.push_back(a);
        }
    }

    const bool mouldOptions = o.Cell || o.X || o.Class || o.Decline;
    if (o.Command == "mould") {
        if (o.Files.size() != 1) return UsageError("mould takes exactly one profile file");
        if (!o.Cell == !o.X) return UsageError("mould needs either --cell or --x");
        if (!o.Class) return UsageError("mould needs --class");
        if (o.ClimateDir || o.EditionGiven || o.StopAtRH100 || o.Profiles)
            return UsageError("mould takes only --cell, --x, --class, --decline and --out");
        return Mould(o);
    }
    if (mouldOptions) return UsageError("--cell, --x, --class and --decline belong to mould");
    if (o.Command == "run") {
        if (o.Files.size() != 1) return UsageError("run takes exactly one data file");
        if (o.Jobs || o.Emit) return UsageError("run takes no --jobs and no --emit");
        return RunOne(o);
    }
    if (o.Command == "check") {
        if (o.Files.empty()) return UsageError("check needs at least one data file");
        if (o.OutDir || o.StopAtRH100 || o.Profiles)
            return UsageError("check takes no --out, --stop-at-rh100 or --profiles");
        return CheckCases(o);
    }
    if (o.Command == "convert") {
        if (o.Files.size() != 2) return UsageError("convert takes an input and an output data file");
        if (!o.EditionGiven) return UsageError("convert needs --edition keltra|ostrum");
        if (o.ClimateDir || o.OutDir || o.StopAtRH100 || o.Profiles)
            return UsageError("convert takes only --edition");
        return Convert(o);
    }
    if (o.Command == "sweep") {
        if (o.Files.size() != 2) return UsageError("sweep takes a template data file and a parameter table");
        if (!o.OutDir) return UsageError("sweep needs --out DIR");
        if (o.Record || o.StopAtRH100) return UsageError("sweep takes no --record and no --stop-at-rh100");
        return Sweep(o, program);
    }
    if (o.Command == "summarize") {
        if (o.Files.size() != 1) return UsageError("summarize takes the folder of a sweep");
        return Summarize(o);
    }
    return UsageError(o.Command.empty() ? "no command given" : "unknown command " + o.Command);
}

} // namespace

// Whatever the input, the program ends with a message and an exit status of its own.
int main(int argc, char** argv) {
    try {
        return Main(argv[0], std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "keltra-batch: out of memory\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "keltra-batch: %s\n", Shown(e.what()).c_str());
    }
    return ExitFailure;
}
