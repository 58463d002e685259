#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "classic/core/OstrumRules.h"
#include "core/app/CaseRun.h"
#include "core/engine/ProfileCsv.h"
#include "core/model/Defaults.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const char* const Extensions[] = {".MOI", ".TEM", ".TE2", ".RH", ".GIA", ".BND"};

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// One end-to-end case (tests/data/cases/<name>) copied into its own folder, which is the
// case's input and output folder, as for a program started there.
struct FolderCase {
    FolderCase(const std::string& name, EditionRules rules)
        : source(KELTRA_TEST_DATA "/cases/" + name), s(rules) {
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
        request.DataFile = dir.File("CASE.DAT");
        request.InputFolder = request.OutputFolder = dir.Path().string() + "/";
    }
    CaseResult Run() { return RunCase(s, request, prompts); }
    // The six files equal the reviewed references of the case byte for byte.
    void ExpectReferenceResults() const {
        for (const char* ext : Extensions) {
            SCOPED_TRACE(ext);
            const std::string name = s.Input.OutputName + ext;
            const std::string ours = ReadAll(dir.Path() / name);
            EXPECT_FALSE(ours.empty());
            EXPECT_TRUE(ours == ReadAll(source / "expected" / name));
        }
    }

    fs::path source;
    TempDir dir;
    Session s;
    CaseRequest request;
    ScriptedPrompts prompts;
};

#ifndef _WIN32
// A file size limit stands in for a full disk: writes beyond it fail with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};
#endif

} // namespace

// Nothing of a session lives outside it: two cases of different editions, each in its own
// folder (the classic edition looks for its climate file in the input folder), run at the
// same time and each gives its reference results in its own folder.
TEST(CaseRun, TwoSessionsWithTheirOwnFoldersSideBySide) {
    FolderCase keltra("default-days", KeltraRules());
    FolderCase classic("classic", OstrumRules());
    const fs::path start = fs::current_path();
    CaseResult a, b;
    std::thread first([&] { a = keltra.Run(); });
    std::thread second([&] { b = classic.Run(); });
    first.join();
    second.join();
    EXPECT_EQ(a.Outcome, RunOutcome::Completed);
    EXPECT_EQ(b.Outcome, RunOutcome::Completed);
    EXPECT_TRUE(keltra.prompts.Messages.empty());
    EXPECT_TRUE(classic.prompts.Messages.empty());
    keltra.ExpectReferenceResults();
    classic.ExpectReferenceResults();
    EXPECT_FALSE(fs::exists(keltra.dir.Path() / "CLASSIC.MOI"));
    EXPECT_FALSE(fs::exists(classic.dir.Path() / "DAYS.MOI"));
    EXPECT_EQ(fs::current_path(), start);
}

// Inputs in one folder, results in another: the six files, the cell profiles and the result
// row land where they were asked for, and the inputs' folder gets nothing.
TEST(CaseRun, InputAndOutputFoldersApart) {
    FolderCase c("default-days", KeltraRules());
    const std::string out = c.dir.File("out/");
    c.request.OutputFolder = out;
    c.request.ProfilesFile = c.dir.File("out/p.csv");
    c.request.RecordFile = c.dir.File("out/result.csv");
    const CaseResult r = c.Run();
    EXPECT_EQ(r.Outcome, RunOutcome::Completed);
    EXPECT_TRUE(Succeeded(r));
    EXPECT_EQ(ReadAll(out + "DAYS.TE2"), ReadAll(c.source / "expected" / "DAYS.TE2"));
    EXPECT_EQ(ReadAll(out + "p.csv").rfind(ProfileCsvHeader, 0), 0u);
    EXPECT_EQ(ReadAll(out + "result.csv").rfind("outcome,reason,solver,steps,", 0), 0u);
    EXPECT_FALSE(fs::exists(c.dir.File("DAYS.MOI")));
}

// The caller's one set of views reaches the loop directly or through a host (the program's
// Solving window): around the run the case path calls BeforeRun and AfterRun, the loop calls
// the rest, a host is handed the views with the climate data running out told once, and the
// results are the reference ones either way.
TEST(CaseRun, TheRunViewsReachTheLoopDirectlyOrThroughAHost) {
    for (const bool hosted : {false, true}) {
        SCOPED_TRACE(hosted ? "hosted" : "direct");
        FolderCase c("wet-stop", KeltraRules());
        c.request.StopAtRH100 = true;
        std::vector<std::string> calls;
        int printOuts = 0;
        RunViews views;
        views.ClimateRanOutOnce = true;
        views.BeforeRun = [&] { calls.push_back("before"); };
        views.AfterRun = [&] { calls.push_back("after"); };
        views.ShowProgress = [&] { calls.push_back("progress"); };
        views.PrintedOut = [&] { ++printOuts; };
        views.StoppedAtRH100 = [&] { calls.push_back("stopped at RH 100"); };
        if (hosted)
            views.Host = [&](OutputFiles& files, const RunViews& given) {
                calls.push_back("host");
                EXPECT_TRUE(given.ClimateDataRanOut);
                c.s.Run.StopRequested = false;
                c.s.Run.RunActive = true;
                return RunSimulation(c.s, files, c.prompts, given);
            };
        const CaseResult r = RunCase(c.s, c.request, c.prompts, views);
        EXPECT_EQ(r.Outcome, RunOutcome::StoppedAtRH100);
        std::vector<std::string> expected = {"before", "progress", "progress", "stopped at RH 100", "after"};
        if (hosted) expected.insert(expected.begin() + 1, "host");
        EXPECT_EQ(calls, expected);
        EXPECT_GT(printOuts, 0);
        c.ExpectReferenceResults();
    }
}

// Every output of the case is compared with every input and every other output before
// anything is opened: none of these runs touches a file.
TEST(CaseRun, AnOutputThatIsAnInputOrAnotherOutputRefusesTheCase) {
    const struct {
        const char* name;
        std::string CaseRequest::*field;
        const char* target;
        const char* message; // the start of the one message
    } rows[] = {
        {"profiles over the data file", &CaseRequest::ProfilesFile, "CASE.DAT",
         "The profile file {dir}CASE.DAT is the data file {dir}CASE.DAT: a run would overwrite it."},
        {"profiles over the climate file", &CaseRequest::ProfilesFile, "DAYS.CLI",
         "The profile file {dir}DAYS.CLI is the climate file {dir}DAYS.CLI: a run would overwrite it."},
        {"profiles over a result file", &CaseRequest::ProfilesFile, "DAYS.RH",
         "The profile file {dir}DAYS.RH is also the output file {dir}DAYS.RH: a run would write both"},
        {"record over the data file", &CaseRequest::RecordFile, "CASE.DAT",
         "The result row file {dir}CASE.DAT is the data file {dir}CASE.DAT: a run would overwrite it."},
        {"record over the climate file", &CaseRequest::RecordFile, "DAYS.CLI",
         "The result row file {dir}DAYS.CLI is the climate file"},
        {"series over the data file", &CaseRequest::SeriesFile, "CASE.DAT",
         "The series file {dir}CASE.DAT is the data file {dir}CASE.DAT: a run would overwrite it."},
        {"series over a result file", &CaseRequest::SeriesFile, "DAYS.BND",
         "The series file {dir}DAYS.BND is also the output file {dir}DAYS.BND: a run would write both"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FolderCase c("default-days", KeltraRules());
        const std::string dir = c.dir.Path().string() + "/";
        const std::string data = ReadAll(c.dir.File("CASE.DAT")), climate = ReadAll(c.dir.File("DAYS.CLI"));
        c.request.*row.field = dir + row.target;
        const CaseResult r = c.Run();
        EXPECT_FALSE(r.Outcome);
        std::string expected = row.message;
        for (std::size_t at; (at = expected.find("{dir}")) != std::string::npos;)
            expected.replace(at, 5, dir);
        ASSERT_FALSE(c.prompts.Messages.empty());
        EXPECT_EQ(c.prompts.Messages[0].Text.rfind(expected, 0), 0u) << c.prompts.Messages[0].Text;
        EXPECT_EQ(ReadAll(c.dir.File("CASE.DAT")), data);
        EXPECT_EQ(ReadAll(c.dir.File("DAYS.CLI")), climate);
        EXPECT_FALSE(fs::exists(c.dir.File("DAYS.MOI")));
    }
    // Two extra outputs in one file.
    FolderCase c("default-days", KeltraRules());
    c.request.ProfilesFile = c.request.RecordFile = c.dir.File("x.csv");
    EXPECT_FALSE(c.Run().Outcome);
    EXPECT_EQ(c.prompts.Texts()[0],
              "The result row file " + c.dir.File("x.csv") + " is also the profile file " +
                  c.dir.File("x.csv") +
                  ": a run would write both into one file. Please choose another name.");
}

// Targets that cannot take a run's lines are refused when the files are opened, with the
// reason, before a step is taken and before any result file has been emptied; a FIFO does not
// block.
TEST(CaseRun, TargetsThatAreNoFilesOrWriteProtectedAreRefusedAtOnce) {
    const struct {
        const char* name;
        void (*make)(const std::string& path);
        const char* reason;
    } rows[] = {
#ifdef _WIN32 // no FIFOs; a reserved name such as NUL is a device in every folder
        {"a device", [](const std::string&) {}, "it is not a regular file"},
#else
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); },
         "it is not a regular file"},
        {"a device", [](const std::string& p) { fs::create_symlink("/dev/full", p); },
         "it is not a regular file"},
#endif
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder, not a file"},
        {"write-protected",
         [](const std::string& p) {
             std::ofstream(p) << "kept";
             fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "it is write-protected"},
    };
    for (const auto& row : rows) {
        for (std::string CaseRequest::*extra : {static_cast<std::string CaseRequest::*>(nullptr),
                                                &CaseRequest::ProfilesFile, &CaseRequest::SeriesFile}) {
            const bool profiles = extra != nullptr;
            SCOPED_TRACE(std::string(row.name) + (!profiles ? " as DAYS.RH"
                                                  : extra == &CaseRequest::ProfilesFile
                                                      ? " as the profile file"
                                                      : " as the series file"));
            FolderCase c("default-days", KeltraRules());
            c.dir.Write("DAYS.MOI", "earlier results");
#ifdef _WIN32
            const bool device = std::string(row.name) == "a device";
            const std::string target = c.dir.File(device ? "NUL" : profiles ? "p.csv" : "DAYS.RH");
            if (device && !profiles) continue; // the device cannot take the name DAYS.RH
#else
            const std::string target = c.dir.File(profiles ? "p.csv" : "DAYS.RH");
#endif
            row.make(target);
            if (profiles) c.request.*extra = target;
            const CaseResult r = c.Run();
            EXPECT_EQ(r.Outcome, RunOutcome::OutputFilesFailed);
            ASSERT_EQ(c.prompts.Messages.size(), 1u);
            EXPECT_EQ(c.prompts.Texts()[0], "Output file " + target + " cannot be created: " + row.reason +
                                                ". The run does not start.");
            EXPECT_EQ(c.dir.Read("DAYS.MOI"), "earlier results");
            EXPECT_EQ(c.s.Solver.StepCount, 0);
        }
    }
}

// A full disk: the first write that fails stops the run with one message naming the file and
// the reason, whether it shows while the run writes or only when the files are closed; the
// result row says so too.
TEST(CaseRun, AFileThatCannotBeWrittenStopsTheRun) {
#ifdef _WIN32
    GTEST_SKIP() << "a file size limit (RLIMIT_FSIZE) stands in for a full disk only on POSIX systems";
#else
    for (const bool profiles : {false, true}) {
        SCOPED_TRACE(profiles ? "the profile file grows first" : "BND grows first");
        FolderCase c("default-days", KeltraRules());
        c.request.RecordFile = c.dir.File("result.csv");
        if (profiles) c.request.ProfilesFile = c.dir.File("p.csv");
        CaseResult r;
        {
            const FileSizeLimit limit(6000);
            ASSERT_TRUE(PrepareCase(c.s, c.request, c.prompts));
            c.s.Input.Printinterval = 3600;
            c.request.DataFile.clear(); // run the case as it stands now
            r = c.Run();
        }
        EXPECT_EQ(r.Outcome, RunOutcome::OutputFilesFailed);
        ASSERT_EQ(c.prompts.Messages.size(), 1u);
        const std::string expected = "Output file " + c.dir.File(profiles ? "p.csv" : "DAYS.BND") +
                                     " could not be written: File too large. The run has stopped.";
        EXPECT_EQ(c.prompts.Texts()[0], expected);
        EXPECT_EQ(c.prompts.Messages[0].Kind, MsgKind::Warning);
        EXPECT_LT(c.s.State.SimulationTime, c.s.Input.Stoptime);
        EXPECT_NE(c.dir.Read("result.csv").find("stopped," + expected), std::string::npos);
    }
#endif
}

// The result row goes out whatever the outcome; when it cannot, a run that completed is not
// reported as such.
TEST(CaseRun, TheResultRowIsWrittenOrTheCaseFails) {
    FolderCase refused("default-days", KeltraRules());
    refused.request.RecordFile = refused.dir.File("result.csv");
    fs::remove(refused.dir.File("DAYS.CLI"));
    EXPECT_FALSE(refused.Run().Outcome);
    EXPECT_EQ(refused.dir.Read("result.csv").rfind("outcome,reason,", 0), 0u);
    EXPECT_NE(refused.dir.Read("result.csv").find("refused,Climate file"), std::string::npos);

    FolderCase c("default-days", KeltraRules());
    c.request.RecordFile = c.dir.File("result.csv");
    c.dir.Write("result.csv", "old");
    fs::permissions(c.request.RecordFile, fs::perms::owner_read);
    const CaseResult r = c.Run();
    EXPECT_EQ(r.Outcome, RunOutcome::OutputFilesFailed);
    EXPECT_EQ(c.prompts.Texts().back(), "The result row file " + c.request.RecordFile +
                                            " could not be written: it is write-protected.");
    EXPECT_EQ(c.dir.Read("result.csv"), "old");
}

// One table tells each outcome: only results to use exit with 0.
TEST(CaseRun, OutcomeTable) {
    const struct {
        RunOutcome outcome;
        const char* word;
        const char* text;
        int status;
    } rows[] = {
        {RunOutcome::Completed, "completed", "done", 0},
        {RunOutcome::StoppedAtRH100, "stopped", "stopped at RH 100 %", 0},
        {RunOutcome::StoppedByUser, "stopped", "stopped by Ctrl-C or a stop signal", 130},
        {RunOutcome::PrintIntervalTooShort, "stopped", "stopped, print interval too short", 3},
        {RunOutcome::ClimateDataRanOut, "completed", "done, but the climate data ran out", 4},
        {RunOutcome::OutputFilesFailed, "stopped", "output files could not be written", 1},
        {RunOutcome::CalculationUnstable, "stopped", "stopped, calculation unstable", 5},
    };
    for (const auto& row : rows) {
        const OutcomeInfo info = DescribeOutcome(row.outcome);
        EXPECT_STREQ(info.Word, row.word);
        EXPECT_STREQ(info.Text, row.text);
        EXPECT_EQ(info.ExitStatus, row.status);
    }
}
