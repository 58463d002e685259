/*
 * Runs a parameter sweep from start to finish and builds its summary. RunSweep reads the template
 * and the parameter table, and PlanSweep turns each table row into a planned case. RunSweep then
 * writes every case's folder with its data file and a not-run result row, and lists all cases with
 * their values and problems in sweep.csv. Next it either writes one shell command per runnable
 * case into cases.txt, or runs the cases on a pool of threads. The threads share an atomic index
 * of the next case and a mutex that guards the progress state. SummarizeSweep needs only the
 * folder: it joins sweep.csv with each case's result.csv into summary.csv, so it can run again
 * after cases ran elsewhere.
 */
#include "Sweep.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "CollectingPrompts.h"
#include "CsvTable.h"
#include "SweepPlan.h"
#include "core/app/CaseRun.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/platform/Files.h"
#include "core/platform/FolderLock.h"
#include "core/session/SafeSave.h"
#include "core/text/LineReader.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ResultFile = "result.csv";
constexpr const char* ListingFile = "sweep.csv";
constexpr const char* SummaryFile = "summary.csv";
constexpr const char* CasesFile = "cases.txt";
constexpr const char* LockFile = ".sweep.lock";
constexpr int ThreadsPerCore = 4; // more cases at a time only cost memory
// The result's columns of each layer: their names before and after the layer's number.
const std::pair<const char*, const char*> LayerColumns[] = {
    {"w_layer", "_kg_m3"}, {"max_w_layer", "_kg_m3"}, {"max_rh_layer", "_pct"}, {"wet_hours_layer", "_h"}};

// RunSweep refuses paths that fail this check, because those paths are written into the case
// commands.
bool HasControlChars(const std::string& text) {
    return std::any_of(text.begin(), text.end(), IsControlChar);
}

// The result row of a case until its run has ended.
const std::string NotRunRow =
    CsvLine({"outcome", "reason"}) + CsvLine({"not run", "no result: the case has not run or not finished"});

// Cases at a time: as asked (0: one per core), but no more than there are cases and a few per
// core; the user hears when the number asked for is lowered.
int JobCount(int asked, int cases, const std::function<void(const std::string&)>& notice) {
    // hardware_concurrency may report 0, so at least one core is assumed.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int wanted = asked > 0 ? asked : cores;
    const int cap = std::max(1, std::min(cases, ThreadsPerCore * cores));
    // With 8 cores, asking for 50 jobs for 10 cases gives cap 10, and the first notice names the
    // 10 cases. Asking for 50 for 100 cases gives cap 32, and the second notice fires. With 0
    // asked, 8 are wanted and min(8, 10) = 8 run. With no cases, cap is 1.
    if (asked > cap && asked > cases && cases > 0)
        notice("--jobs " + std::to_string(asked) + " lowered to the " + std::to_string(cases) +
               " cases to run");
    else if (asked > cap)
        notice("--jobs " + std::to_string(asked) + " lowered to " + std::to_string(cap) + ", " +
               std::to_string(ThreadsPerCore) + " per core");
    return std::min(wanted, cap);
}
// The read limit SummarizeSweep passes to ReadCsvTable for each case's result.csv.
constexpr std::size_t ResultFileBytes = 1 << 16; // a case's result.csv: a header and one row

// Appends '/' unless the path already ends in '/' or '\\', so file names can be joined to it
// directly; an empty path becomes "/".
std::string Folder(const std::string& path) {
    std::string p = path;
    if (p.empty() || (p.back() != '/' && p.back() != '\\')) p += '/';
    return p;
}

// A word for the shell, always in single quotes (an inner quote as '\\''). Words with control
// characters are refused before: a line break would split a command in two.
std::string ShellWord(const std::string& word) {
    // For example, it's becomes 'it'\''s': the quote closes, an escaped quote follows, and the
    // quote reopens.
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The mould places of a case's command line.
std::string MouldWords(const CaseRequest& r) {
    // Each place becomes its own quoted --mould option with a leading space, so the words append
    // straight onto a command.
    std::string words;
    for (const MouldPlaceRequest& place : r.Mould)
        words += " --mould " + ShellWord(place.Text);
    return words;
}

// Rounds to whole seconds and pads minutes and seconds to two digits under an hour's count. For
// example, 75 s gives "1:15" and 3725.4 s gives "1:02:05".
std::string Clock(double seconds) {
    const long s = long(seconds + 0.5);
    const std::string mm = std::to_string(s / 60 % 60), ss = std::to_string(s % 60);
    return (s >= 3600 ? std::to_string(s / 3600) + ":" + (mm.size() < 2 ? "0" : "") + mm : mm) + ":" +
           (ss.size() < 2 ? "0" : "") + ss;
}

// A case running on one of the sweep's threads, as the progress shows it.
struct RunningCase {
    // Set and cleared under progressLock, because the reporter thread reads it under the same
    // lock.
    std::string Name; // empty while the thread has no case
    // Atomic because LetMessagesThrough updates it outside the lock while the reporter reads it.
    std::atomic<int> Percent{0};
};

// The running cases with how far each has got: "thick 45 %, open 12 %".
std::string RunningText(const std::vector<RunningCase>& running, std::size_t longest) {
    std::string text;
    for (const RunningCase& r : running) {
        if (r.Name.empty()) continue;
        const std::string item = r.Name + " " + std::to_string(r.Percent.load()) + " %";
        // Stops at the first item that would make the text longer than `longest` and marks the
        // rest with ", ...". Idle slots are skipped.
        if (text.size() + item.size() > longest) return text + ", ...";
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// Cases done of all, elapsed and estimated remaining time, and the cases running.
void DrawProgress(std::FILE* out, int done, int total, double elapsed,
                  const std::vector<RunningCase>& running, std::size_t& shown) {
    const int width = 30;
    // For 3 of 36 cases done, 90 / 36 = 2 of 30 marks are filled; with no cases at all the bar is
    // full.
    const int filled = total > 0 ? done * width / total : width;
    // The leading "\r" returns to the start of the line, so the bar is redrawn in place.
    std::string line = "\r[" + std::string(std::size_t(filled), '#') +
                       std::string(std::size_t(width - filled), ' ') + "] " + std::to_string(done) + "/" +
                       std::to_string(total) + " cases, " + Clock(elapsed) + " elapsed";
    // The average time per finished case times the cases left. For example, 6 cases done in 120 s
    // of 36 gives 20 s × 30 = "10:00".
    if (done > 0 && done < total) line += ", about " + Clock(elapsed / done * (total - done)) + " remaining";
    if (const std::string now = RunningText(running, 40); !now.empty()) line += "; " + now;
    // Blanks wipe what a longer line before left.
    const std::size_t length = line.size();
    if (length < shown) line += std::string(shown - length, ' ');
    // The unpadded length is kept, since the padding only covers characters of the older line.
    shown = length;
    std::fprintf(out, "%s", line.c_str());
    std::fflush(out);
}

// A line of a log: "[3/36 1:00] ...".
void ProgressLine(std::FILE* out, int done, int total, double elapsed, const std::string& text) {
    // The text passes through WithControlCharsEscaped before it is printed, so case names and
    // reasons keep each log entry on one line.
    std::fprintf(out, "[%d/%d %s] %s\n", done, total, Clock(elapsed).c_str(),
                 WithControlCharsEscaped(text).c_str());
    std::fflush(out);
}

} // namespace

SweepReport RunSweep(const SweepOptions& o, const EditionRules& rules) {
    SweepReport report;
    // Stores the error in the report and returns it. writeFailed marks errors about a file the
    // sweep could not write, as opposed to a refused input.
    const auto fail = [&](std::string error, bool writeFailed = false) {
        report.Error = std::move(error);
        report.WriteFailed = writeFailed;
        return report;
    };
    if (HasControlChars(o.OutDir) || HasControlChars(o.TemplateFile) || HasControlChars(o.ClimateFolder))
        return fail("a path with control characters cannot be written into the case commands; rename it");
    // The template, read as `run` reads a data file (a missing climate file does not matter:
    // the table may name one).
    Session templ(rules);
    // The climate folder serves as both program and input folder, so the template's climate file
    // is looked up there.
    templ.State.ProgramDirectory = templ.State.InputFolder = o.ClimateFolder;
    CollectingPrompts templMessages;
    if (!OpenCase(templ, o.TemplateFile, templMessages)) {
        std::string error = "the template " + o.TemplateFile + " cannot be read";
        for (const auto& t : templMessages.Texts)
            error += ": " + t;
        return fail(error);
    }
    // The files every case reads. CaseInputs adds those the template names, and the sweep's own
    // files are checked against this list so none of them overwrites an input.
    std::vector<CaseFile> otherInputs = {{"the template", o.TemplateFile},
                                         {"the parameter table", o.TableFile}};
    // Without a named list, the climate folder's list is loaded and may be absent; a named list
    // must be readable.
    const auto materials =
        o.MaterialsFile.empty() ? LoadMaterialList(o.ClimateFolder) : ReadMaterialListFile(o.MaterialsFile);
    if (!o.MaterialsFile.empty() && !materials)
        return fail("the material list " + o.MaterialsFile + " cannot be read");
    if (!o.MaterialsFile.empty()) otherInputs.push_back({"the material list", o.MaterialsFile});
    const std::vector<CaseFile> inputs = CaseInputs(templ, otherInputs);
    std::string reason;
    auto table = LineReader::Open(o.TableFile, reason);
    if (!table) return fail("the parameter table " + o.TableFile + " cannot be read (" + reason + ")");
    // When the table is refused, PlanSweep fills report.Error itself, so the report is returned as
    // it stands.
    auto plan = PlanSweep(templ.Input, rules, *table, report.Error, materials ? &*materials : nullptr);
    // The table's reader is dropped once planning is done, before any output is written.
    table.reset();
    if (!plan) return report;

    // Made absolute and normalized, so the paths compared with the inputs and written into
    // commands are complete.
    const std::string dir = Folder(PathText(fs::absolute(NativePath(o.OutDir)).lexically_normal()));
    std::error_code ec;
    fs::create_directories(NativePath(dir), ec);
    if (!fs::is_directory(NativePath(dir), ec)) return fail("the folder " + dir + " cannot be created", true);
    // One sweep at a time in a folder: another one would mix its cases with these.
    FolderLock lock;
    std::string why;
    // The lock is held until `lock` leaves scope at the end of RunSweep, which covers running and
    // summarizing.
    if (!lock.Take(dir + LockFile, why))
        return fail("another sweep is running into " + dir + " (" + dir + LockFile + ": " + why + ")");
    for (const char* own : {ListingFile, SummaryFile, CasesFile})
        if (IsOneOf(dir + own, inputs))
            return fail("the sweep's file " + dir + own + " is an input of the sweep; choose another folder");

    // Each case's folder with its data file and a result row saying it has not run yet, so a
    // summary never shows the results of an earlier sweep into the same folder.
    for (PlannedCase& c : plan->Cases) {
        // Rows the plan refused get no folder; their problem still shows in the listing and later
        // in the summary.
        if (!c.Problem.empty()) continue;
        const std::string folder = dir + c.Name + "/";
        // An error here is ignored: the status check below finds out whether a real folder is
        // there.
        fs::create_directory(NativePath(dir + c.Name), ec);
        const auto status =
            fs::symlink_status(NativePath(dir + c.Name), ec); // the entry itself, not where it leads
        // A symbolic link is refused even when it leads to a folder, so a case never writes
        // outside DIR.
        if (!fs::is_directory(status) || fs::is_symlink(status)) {
            c.Problem = "the case folder " + folder + " is not a folder of its own inside " + dir;
            continue;
        }
        // Checked per case, because an input may already sit inside a case folder of DIR.
        for (const std::string& file : {folder + c.Name + ".DAT", folder + ResultFile})
            if (IsOneOf(file, inputs)) c.Problem = "the case file " + file + " is an input of the sweep";
        if (!c.Problem.empty()) continue;
        SaveResult saved =
            WriteInputDataFile(CaseInput(templ.Input, rules, *plan, c, materials ? &*materials : nullptr),
                               rules, folder + c.Name + ".DAT");
        // The not-run row is written only after the data file; any failure marks just this case
        // with a problem instead of ending the sweep.
        if (saved.Saved) saved = SaveFileSafely(folder + ResultFile, NotRunRow);
        if (!saved.Saved) c.Problem = "a file in " + folder + " cannot be written: " + saved.Reason;
    }
    // The listing keeps every planned case, refused ones included, in this order: table row, name,
    // each parameter value, then the problem as the last column. SummarizeSweep reads it in
    // exactly this layout.
    std::vector<std::string> header = {"row", "name"};
    header.insert(header.end(), plan->Columns.begin(), plan->Columns.end());
    header.push_back("problem");
    std::string listing = CsvLine(header);
    for (const PlannedCase& c : plan->Cases) {
        std::vector<std::string> row = {std::to_string(c.Row), c.Name};
        row.insert(row.end(), c.Values.begin(), c.Values.end());
        row.push_back(c.Problem);
        listing += CsvLine(row);
    }
    if (const SaveResult saved = SaveFileSafely(dir + ListingFile, listing); !saved.Saved)
        return fail("the file " + dir + ListingFile + " cannot be written: " + saved.Reason, true);

    // Pointers into plan->Cases, which no longer changes, so they stay valid while the threads
    // run.
    std::vector<const PlannedCase*> runnable;
    for (const PlannedCase& c : plan->Cases)
        if (c.Problem.empty()) runnable.push_back(&c);
    // A case's request, the same whether it runs here or is emitted: data file, output folder and
    // result.csv all inside DIR/<name>/.
    const auto requestOf = [&](const PlannedCase& c) {
        CaseRequest r;
        r.DataFile = dir + c.Name + "/" + c.Name + ".DAT";
        r.InputFolder = o.ClimateFolder;
        r.OutputFolder = dir + c.Name + "/";
        r.RecordFile = r.OutputFolder + ResultFile;
        r.Solver = o.Solver;
        if (!o.ProfilesName.empty()) r.ProfilesFile = r.OutputFolder + o.ProfilesName;
        if (!o.SeriesName.empty()) r.SeriesFile = r.OutputFolder + o.SeriesName;
        r.Mould = o.Mould;
        r.OtherInputs = otherInputs;
        r.WarnImplausible = true;
        r.Warnings = c.Warnings;
        return r;
    };

    // Nothing runs and no summary is built here. report.Cases counts every planned case, refused
    // ones included, and Failed stays 0.
    if (o.Emit) {
        std::string lines;
        for (const PlannedCase* c : runnable) {
            // The emitted run sees the data file only: what the table alone shows is told now.
            for (const std::string& w : c->Warnings)
                if (o.Notice) o.Notice(c->Name + ": " + w);
            const CaseRequest r = requestOf(*c);
            // --record names the same result.csv a local run fills, so SummarizeSweep can later
            // read results made on other machines.
            lines += ShellWord(o.Program) + " run " + ShellWord(r.DataFile) + " --climate-dir " +
                     ShellWord(r.InputFolder) + " --out " + ShellWord(r.OutputFolder) + " --edition " +
                     ShellWord(o.Edition) + (o.Solver == SolverKind::Implicit ? " --solver 'implicit'" : "") +
                     (r.ProfilesFile.empty() ? "" : " --profiles " + ShellWord(r.ProfilesFile)) +
                     (r.SeriesFile.empty() ? "" : " --series " + ShellWord(r.SeriesFile)) + MouldWords(r) +
                     " --quiet --record " + ShellWord(r.RecordFile) + "\n";
        }
        if (const SaveResult saved = SaveFileSafely(dir + CasesFile, lines); !saved.Saved)
            return fail("the file " + dir + CasesFile + " cannot be written: " + saved.Reason, true);
        report.Cases = int(plan->Cases.size());
        return report;
    }

    // Each thread takes the next case until none is left; every case has its own session.
    std::atomic<std::size_t> next{0};
    std::mutex progressLock;
    int done = 0;
    // Read and written only under progressLock.
    bool coarseTold = false; // the mould index's warning, once per sweep
    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    const auto notice = [&](const std::string& text) {
        if (o.Notice) o.Notice(text);
    };
    const int total = int(runnable.size());
    const int threads = JobCount(o.Jobs, total, notice);
    // One slot per thread, indexed by the slot number each worker receives; there is at least one
    // slot.
    std::vector<RunningCase> running(std::size_t(std::max(threads, 1)));
    // The bar is drawn only for a progress stream that is not asked for log lines.
    const bool bar = o.Progress && !o.ProgressLines;
    std::size_t shown = 0; // the bar's length on the terminal
    if (bar) DrawProgress(o.Progress, 0, total, 0, running, shown);
    const auto work = [&](std::size_t slot) {
        RunningCase& mine = running[slot];
        // Stop is checked before each case: a stop request stops cases from starting, while a
        // running case learns of it through its own callback below.
        for (std::size_t i = next++; i < runnable.size(); i = next++) {
            if (o.Stop && o.Stop()) break;
            const CaseRequest request = requestOf(*runnable[i]);
            CollectingPrompts prompts;
            Session s(rules);
            RunViews views;
            views.ClimateRanOutOnce = true;
            // Called from within the run: it forwards a stop request and updates the percentage.
            // For example, Starttime 0, Stoptime 86400 and SimulationTime 21600 give 25.
            views.LetMessagesThrough = [&] {
                if (o.Stop && o.Stop()) s.Run.StopRequested = true;
                const double span = s.Input.Stoptime - s.Input.Starttime;
                if (span > 0) mine.Percent = int(100 * (s.State.SimulationTime - s.Input.Starttime) / span);
            };
            {
                const std::lock_guard<std::mutex> held(progressLock);
                mine.Name = runnable[i]->Name;
                mine.Percent = 0;
            }
            const CaseResult result = RunCase(s, request, prompts, views);
            // The rest of the case's bookkeeping runs under the lock, so notices, `done`,
            // coarseTold and drawing never interleave across threads.
            const std::lock_guard<std::mutex> held(progressLock);
            mine.Name.clear();
            // Only a failure to write output files is told at once, with the run's last message;
            // other outcomes show in the summary.
            if (result.Outcome == RunOutcome::OutputFilesFailed && !prompts.Texts.empty())
                notice(runnable[i]->Name + ": " + prompts.Texts.back());
            if (result.MouldCoarseInterval && !coarseTold)
                notice(runnable[i]->Name + " (and maybe other cases): " + std::string(CoarseIntervalWarning));
            coarseTold = coarseTold || result.MouldCoarseInterval;
            ++done;
            if (bar) DrawProgress(o.Progress, done, total, elapsed(), running, shown);
            // A result without an outcome is logged as "refused".
            if (o.Progress && o.ProgressLines)
                ProgressLine(o.Progress, done, total, elapsed(),
                             runnable[i]->Name + " " +
                                 (result.Outcome ? DescribeOutcome(*result.Outcome).Word : "refused") +
                                 (result.Reason.empty() ? "" : ": " + result.Reason));
        }
    };
    // The bar is redrawn as the running cases advance; a log gets their state now and then.
    std::condition_variable finished;
    // Guarded by progressLock; it ends the reporter's wait loop.
    bool allDone = false;
    std::thread reporter;
    if (o.Progress)
        reporter = std::thread([&] {
            // The bar is redrawn every quarter second; log lines come every ProgressInterval
            // seconds.
            const auto interval = std::chrono::duration<double>(o.ProgressLines ? o.ProgressInterval : 0.25);
            std::unique_lock<std::mutex> held(progressLock);
            // wait_for releases the lock while waiting and returns false on a timeout, which
            // triggers a redraw. It returns true once allDone is set.
            while (!finished.wait_for(held, interval, [&] { return allDone; }))
                if (bar)
                    DrawProgress(o.Progress, done, total, elapsed(), running, shown);
                else if (const std::string now = RunningText(running, 1000); !now.empty())
                    ProgressLine(o.Progress, done, total, elapsed(), "running: " + now);
        });
    std::vector<std::thread> pool;
    try {
        // Slot 0 belongs to the calling thread, so only threads - 1 new threads are started.
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work, std::size_t(t));
    } catch (const std::system_error& e) {
        // The cases already begun end as usual; the rest run on the threads there are.
        notice("only " + std::to_string(pool.size() + 1) + " of " + std::to_string(threads) +
               " threads could be started (" + e.what() + ")");
    }
    // The calling thread works as well, so cases still run even if no extra thread could be
    // started.
    work(0);
    for (auto& t : pool)
        t.join();
    if (reporter.joinable()) {
        {
            // allDone is set under the lock before notifying, so the reporter cannot miss the
            // change between its check and its wait.
            const std::lock_guard<std::mutex> held(progressLock);
            allDone = true;
        }
        finished.notify_one();
        reporter.join();
    }
    // Ends the bar's line so later output starts on a fresh line.
    if (bar) std::fputc('\n', o.Progress);
    // The report comes from the summary, which reads what the runs left in DIR.
    return SummarizeSweep(dir);
}

SweepReport SummarizeSweep(const std::string& dirPath) {
    SweepReport report;
    const std::string dir = Folder(dirPath);
    const std::string shownDir = WithControlCharsEscaped(dir);
    std::string reason;
    auto listing = LineReader::Open(dir + ListingFile, reason);
    if (!listing) {
        std::error_code ec;
        // symlink_status tells a missing listing from one that exists but cannot be read.
        report.Error = fs::exists(fs::symlink_status(dir + "sweep.csv", ec))
                           ? shownDir + "sweep.csv cannot be read (" + reason + ")"
                           : "the folder " + shownDir + " holds no sweep (sweep.csv is missing)";
        return report;
    }
    // The listing holds the parameter table's values and a little more for each case.
    const CsvTable cases = ReadCsvTable(*listing, 2 * MaxSweepTableBytes);
    listing.reset();
    // The header needs at least row, name and problem. The rows may number at most MaxSweepCases
    // plus the header.
    if (!cases.Error.empty() || cases.Rows.empty() || cases.Rows.front().Cells.size() < 3 ||
        cases.Rows.size() > MaxSweepCases + 1) {
        report.Error = shownDir + "sweep.csv is damaged" + (cases.Error.empty() ? "" : ": " + cases.Error);
        return report;
    }
    const std::vector<std::string>& head = cases.Rows.front().Cells;
    // RunSweep writes the problem as the last column.
    const std::size_t problemColumn = head.size() - 1;

    // Each case's result fields by name; the layer columns reach as far as the deepest case.
    std::vector<std::vector<std::pair<std::string, std::string>>> results;
    std::size_t layers = 0;
    for (std::size_t r = 1; r < cases.Rows.size(); ++r) {
        const std::vector<std::string>& row = cases.Rows[r].Cells;
        std::vector<std::pair<std::string, std::string>> fields;
        // Every row must have as many cells as the header; otherwise the column positions cannot
        // be trusted.
        if (row.size() != head.size()) {
            report.Error = shownDir + "sweep.csv is damaged";
            return report;
        }
        // A hand-edited listing must not lead outside DIR: a case is a plain folder name in it.
        if (const auto problem = CaseNameProblem(row[1])) {
            report.Error = shownDir + "sweep.csv line " + std::to_string(cases.Rows[r].Line) + ": " +
                           WithControlCharsEscaped(*problem);
            return report;
        }
        // Safe to join only after the name check above.
        const std::string resultPath = dir + row[1] + "/" + ResultFile;
        std::error_code ec;
        // A case with a problem was refused at planning and has no result file.
        if (!row[problemColumn].empty()) {
            fields = {{"outcome", "refused"}, {"reason", row[problemColumn]}};
        } else if (auto result = LineReader::Open(resultPath, reason)) {
            const CsvTable t = ReadCsvTable(*result, ResultFileBytes);
            // A valid result is exactly a header and one row of the same length; anything else
            // counts as damaged.
            if (t.Error.empty() && t.Rows.size() == 2 && t.Rows[0].Cells.size() == t.Rows[1].Cells.size())
                for (std::size_t c = 0; c < t.Rows[0].Cells.size(); ++c)
                    fields.emplace_back(t.Rows[0].Cells[c], t.Rows[1].Cells[c]);
            else
                fields = {{"outcome", "not run"}, {"reason", "its result.csv is damaged"}};
        } else if (fs::exists(fs::symlink_status(resultPath, ec))) {
            fields = {{"outcome", "not run"}, {"reason", "its result.csv cannot be read (" + reason + ")"}};
        } else {
            fields = {{"outcome", "not run"}, {"reason", "no result: the case has not run or not finished"}};
        }
        for (const auto& [name, value] : fields)
            if (name.rfind("w_layer", 0) == 0) {
                std::size_t layer = 0;
                std::from_chars(name.data() + 7, name.data() + name.size(), layer);
                // Numbers above MaxLayers are ignored, so a damaged result.csv cannot add huge
                // numbers of columns.
                if (layer <= std::size_t(MaxLayers)) layers = std::max(layers, layer);
            }
        results.push_back(std::move(fields));
    }

    // The summary's result columns, in a fixed order shared by all cases; fields a case lacks stay
    // empty.
    std::vector<std::string> columns = {
        "outcome",          "reason",     "solver",        "steps",
        "simulated_time_s", "max_rh_pct", "max_rh_time_s", "max_rh_position_m",
        "max_rh_layer"};
    for (const auto& [prefix, unit] : LayerColumns)
        for (std::size_t j = 1; j <= layers; ++j)
            columns.push_back(prefix + std::to_string(j) + unit);
    columns.insert(columns.end(), {"water_start_kg_m2", "water_max_kg_m2", "water_end_kg_m2"});
    // The mould places, in the order the cases name them.
    for (const auto& fields : results)
        for (const auto& field : fields)
            if (field.first.rfind("mould_", 0) == 0 &&
                std::find(columns.begin(), columns.end(), field.first) == columns.end())
                columns.push_back(field.first);
    // The wall time always comes last, after any mould columns.
    columns.push_back("wall_time_s");

    // The listing's header without its problem column, which the outcome and reason columns
    // replace.
    std::vector<std::string> header(head.begin(), head.end() - 1);
    header.insert(header.end(), columns.begin(), columns.end());
    std::string summary = CsvLine(header);
    for (std::size_t r = 1; r < cases.Rows.size(); ++r) {
        std::vector<std::string> row(cases.Rows[r].Cells.begin(), cases.Rows[r].Cells.end() - 1);
        const auto& fields = results[r - 1];
        // A field named twice takes its last value; result fields outside `columns` are dropped.
        for (const std::string& column : columns) {
            std::string value;
            for (const auto& [name, v] : fields)
                if (name == column) value = v;
            row.push_back(value);
            // Any outcome other than "completed" counts as failed, including an empty one.
            if (column == "outcome" && value != "completed") ++report.Failed;
            // row[row.size() - 2] is this case's outcome, because "reason" directly follows
            // "outcome" in `columns`. A completed case with a reason counts as doubtful, and so as
            // failed.
            if (column == "reason" && row[row.size() - 2] == "completed" && !value.empty()) ++report.Failed;
        }
        summary += CsvLine(row);
    }
    // The rows below the listing's header.
    report.Cases = int(cases.Rows.size()) - 1;
    // A failed write still returns the counts, with the error and WriteFailed set.
    if (const SaveResult saved = SaveFileSafely(dir + SummaryFile, summary); !saved.Saved) {
        report.Error = "the file " + dir + SummaryFile + " cannot be written: " + saved.Reason;
        report.WriteFailed = true;
    }
    return report;
}
