#include "Sweep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "CsvTable.h"
#include "core/model/Defaults.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h> // mkfifo
#endif

namespace {

const std::string Days = KELTRA_TEST_DATA "/cases/default-days/";

// The summary's rows as column -> value, by case name.
std::map<std::string, std::map<std::string, std::string>> Summary(const TempDir& dir) {
    const CsvTable t = ParseCsv(dir.Read("out/summary.csv"));
    std::map<std::string, std::map<std::string, std::string>> rows;
    for (std::size_t r = 1; r < t.Rows.size(); ++r)
        for (std::size_t c = 0; c < t.Rows[0].Cells.size(); ++c)
            rows[t.Rows[r].Cells[1]][t.Rows[0].Cells[c]] = t.Rows[r].Cells[c];
    return rows;
}

SweepOptions Options(const TempDir& dir, const std::string& table, int jobs) {
    SweepOptions o;
    o.TemplateFile = Days + "CASE.DAT";
    o.TableFile = dir.Write("params.csv", table);
    o.OutDir = dir.File("out");
    o.ClimateFolder = Days;
    o.Jobs = jobs;
    return o;
}

TEST(Sweep, EachCaseEndsOnItsOwnWhateverTheOthersDo) {
    TempDir dir;
    const SweepReport report = RunSweep(Options(dir,
                                                "name,layer1.Length,layer1.Cells,Printinterval\r\n"
                                                "thin,0.05,,\r\n"
                                                "nocells,,0,\r\n"
                                                "typo,0.1x,,\r\n"
                                                "short,,,1000\r\n"
                                                "thick,0.2,10,\r\n",
                                                2),
                                        KeltraRules());
    EXPECT_EQ(report.Error, "");
    EXPECT_EQ(report.Cases, 5);
    EXPECT_EQ(report.Failed, 3);
    auto rows = Summary(dir);
    EXPECT_EQ(rows["thin"]["outcome"], "completed");
    EXPECT_EQ(rows["thin"]["reason"], "");
    EXPECT_EQ(rows["thin"]["simulated_time_s"], "864000");
    EXPECT_EQ(rows["thick"]["outcome"], "completed");
    EXPECT_EQ(rows["nocells"]["outcome"], "refused");
    EXPECT_EQ(rows["nocells"]["reason"], "Layer 1: the number of cells must be at least 1.");
    EXPECT_EQ(rows["nocells"]["steps"], "");
    EXPECT_EQ(rows["typo"]["outcome"], "refused");
    EXPECT_EQ(rows["typo"]["reason"], "column layer1.Length: not a finite number: 0.1x");
    EXPECT_EQ(rows["typo"]["row"], "4");
    EXPECT_EQ(rows["short"]["outcome"], "stopped");
    EXPECT_EQ(rows["short"]["reason"], "Print interval should be at least four times the stable time step.");
    // A refused row leaves no folder; the others hold their data file and six output files.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out/typo"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out/thick/thick.DAT"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out/thick/thick.BND"));
}

TEST(Sweep, OneThreadAndTwoGiveTheSameFiles) {
    const std::string table =
        "name,layer1.Length,layer1.Dv\r\na,0.05,\r\nb,0.1,1e-4\r\nc,0.2,\r\nd,0.15,3e-5\r\n";
    TempDir one, two;
    // b's Dv lies above still air's: it runs, with the warning as its reason.
    ASSERT_EQ(RunSweep(Options(one, table, 1), KeltraRules()).Failed, 1);
    ASSERT_EQ(RunSweep(Options(two, table, 2), KeltraRules()).Failed, 1);
    for (const char* name : {"a", "b", "c", "d"})
        for (const char* ext : {".DAT", ".MOI", ".TEM", ".TE2", ".RH", ".GIA", ".BND"}) {
            const std::string file = std::string("out/") + name + "/" + name + ext;
            EXPECT_EQ(one.Read(file), two.Read(file)) << file;
        }
}

TEST(Sweep, AStoppedSweepSummarisesTheCasesThatDidNotRun) {
    TempDir dir;
    SweepOptions o = Options(dir, "name,layer1.Length\r\na,0.05\r\nb,0.1\r\n", 1);
    o.Stop = [] { return true; };
    const SweepReport report = RunSweep(o, KeltraRules());
    EXPECT_EQ(report.Failed, 2);
    EXPECT_EQ(Summary(dir)["b"]["outcome"], "not run");
}

TEST(Sweep, ALogGetsALinePerFinishedCaseAndTheRunningCasesNowAndThen) {
    TempDir dir;
    // A fine mesh takes short steps: long enough to be seen running.
    SweepOptions o = Options(dir, "name,layer1.Cells\r\nlong,40\r\nbad,x\r\n", 1);
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    o.Progress = log;
    o.ProgressLines = true;
    o.ProgressInterval = 0.001;
    RunSweep(o, KeltraRules());
    std::rewind(log);
    std::string text;
    for (int c = std::fgetc(log); c != EOF; c = std::fgetc(log))
        text += char(c);
    std::fclose(log);
    // The refused row never runs; the running case's share of its simulated time is shown.
    // The elapsed time between "[1/1 " and "] long" depends on the machine.
    const std::size_t done = text.find("] long completed\n");
    ASSERT_NE(done, std::string::npos) << text;
    EXPECT_EQ(text.rfind("[1/1 ", done), text.rfind('[', done)) << text;
    EXPECT_NE(text.find("] running: long "), std::string::npos) << text;
    EXPECT_EQ(text.find("bad"), std::string::npos) << text;
}

TEST(Sweep, ATemplateThatCannotBeReadIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    SweepOptions o = Options(dir, "name,Stoptime\r\na,1000\r\n", 1);
    o.TemplateFile = dir.File("NOWHERE.DAT");
    const SweepReport report = RunSweep(o, KeltraRules());
    EXPECT_NE(report.Error.find("the template " + o.TemplateFile + " cannot be read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out"));
}

// A hand-edited sweep.csv cannot lead summarize outside its folder: a case is a plain folder
// name inside DIR, and a listing that names anything else is refused, naming its line.
TEST(Sweep, SummarizeReadsOnlyCaseFoldersInsideItsFolder) {
    const std::string names[] = {"../outside", "/etc", "a/../../outside", "..", "sub/dir", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempDir dir;
        std::filesystem::create_directories(dir.Path() / "out/sub/dir");
        std::filesystem::create_directories(dir.Path() / "outside");
        dir.Write("outside/result.csv", "outcome,reason\r\ncompleted,\r\n");
        dir.Write("out/sub/dir/result.csv", "outcome,reason\r\ncompleted,\r\n");
        dir.Write("out/sweep.csv", "row,name,problem\r\n2,ok,\r\n3," + name + ",\r\n");
        const SweepReport report = SummarizeSweep(dir.File("out"));
        EXPECT_EQ(report.Error.substr(0, report.Error.find(": ") + 2),
                  dir.File("out/sweep.csv") + " line 3: ");
        EXPECT_NE(report.Error.find(name.empty() ? "a case needs a name" : "a case name consists of"),
                  std::string::npos)
            << report.Error;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out/summary.csv"));
    }
}

#ifndef _WIN32 // FIFOs are a POSIX file type
// A FIFO in place of the parameter table, of sweep.csv or of a case's result.csv is refused at
// once instead of waiting for a writer.
TEST(Sweep, FifosAreRefusedAtOnce) {
    TempDir dir;
    SweepOptions o = Options(dir, "", 1);
    std::filesystem::remove(o.TableFile);
    ASSERT_EQ(::mkfifo(o.TableFile.c_str(), 0600), 0);
    EXPECT_EQ(RunSweep(o, KeltraRules()).Error,
              "the parameter table " + o.TableFile + " cannot be read (it is not a regular file)");

    std::filesystem::create_directories(dir.Path() / "out/a");
    std::filesystem::create_directories(dir.Path() / "out/b");
    dir.Write("out/sweep.csv", "row,name,problem\r\n2,a,\r\n3,b,\r\n");
    dir.Write("out/b/result.csv", "outcome,reason\r\ncompleted,\r\n");
    ASSERT_EQ(::mkfifo(dir.File("out/a/result.csv").c_str(), 0600), 0);
    const SweepReport report = SummarizeSweep(dir.File("out"));
    EXPECT_EQ(report.Error, "");
    EXPECT_EQ(report.Failed, 1);
    auto rows = Summary(dir);
    EXPECT_EQ(rows["a"]["outcome"], "not run");
    EXPECT_EQ(rows["a"]["reason"], "its result.csv cannot be read (it is not a regular file)");
    EXPECT_EQ(rows["b"]["outcome"], "completed");

    std::filesystem::remove(dir.Path() / "out/sweep.csv");
    ASSERT_EQ(::mkfifo(dir.File("out/sweep.csv").c_str(), 0600), 0);
    EXPECT_EQ(SummarizeSweep(dir.File("out")).Error,
              dir.File("out/") + "sweep.csv cannot be read (it is not a regular file)");
}
#endif

} // namespace
