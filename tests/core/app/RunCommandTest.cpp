#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/app/RunCommand.h"
#include "core/dialogs/MaterialList.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// The default data set with its climate file in the program directory.
struct Prepared {
    TempDir dir;
    Session s{KeltraRules()};
    ScriptedPrompts prompts;
    Prepared() {
        SetDefaults(s.Input, s.State, s.Rules);
        ResetSimulationClock(s.Input, s.State);
        s.State.ProgramDirectory = dir.Path().string() + "/";
        dir.Write("CANADA.CLI", "2 records\r\n0 0 20 0 0 0.004 0.008 0\r\n1e8 0 20 0 0 0.004 0.008 0\r\n");
    }
};

TEST(PrepareRun, FirstRunAsksNothing) {
    Prepared p;
    int panel = 0;
    EXPECT_TRUE(PrepareRun(p.s, p.prompts, [&](bool visible) { panel += visible ? 1 : 10; }));
    EXPECT_TRUE(p.prompts.Messages.empty());
    EXPECT_EQ(panel, 11);
    EXPECT_EQ(p.s.Climate.Count, 2);
    EXPECT_TRUE(p.s.State.RestartPending);
}

TEST(PrepareRun, RestartQuestions) {
    const struct {
        const char* name;
        double simulationTime;
        bool inputChanged;
        Answer answer;
        const char* question; // nullptr: none asked
        MsgButtons buttons;
        bool mayRun;
        bool restart;
    } rows[] = {
        {"finished, Yes", 6048000, false, Answer::Yes, SimulationFinishedQuestion, MsgButtons::YesCancel,
         true, true},
        {"finished, Cancel", 6048000, true, Answer::Cancel, SimulationFinishedQuestion, MsgButtons::YesCancel,
         false, false},
        {"changed, Yes", 3600, true, Answer::Yes, InputChangedQuestion, MsgButtons::YesNo, true, true},
        {"changed, No", 3600, true, Answer::No, InputChangedQuestion, MsgButtons::YesNo, true, false},
        {"stopped, unchanged", 3600, false, Answer::Yes, nullptr, MsgButtons::Ok, true, false},
        {"clock within the tolerance", 0.5e-5, true, Answer::Yes, nullptr, MsgButtons::Ok, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Prepared p;
        p.s.State.RestartPending = false;
        p.s.State.SimulationTime = r.simulationTime;
        p.s.State.InputChangedSinceRun = r.inputChanged;
        p.prompts.Answers = {r.answer};
        EXPECT_EQ(PrepareRun(p.s, p.prompts), r.mayRun);
        if (r.question) {
            ASSERT_EQ(p.prompts.Messages.size(), 1u);
            EXPECT_EQ(p.prompts.Messages[0].Text, r.question);
            EXPECT_EQ(p.prompts.Messages[0].Kind, MsgKind::Confirmation);
            EXPECT_EQ(p.prompts.Messages[0].Buttons, r.buttons);
        } else {
            EXPECT_TRUE(p.prompts.Messages.empty());
        }
        EXPECT_EQ(p.s.State.RestartPending, r.restart);
        // Cancel leaves everything as it was, the climate series unread.
        EXPECT_EQ(p.s.State.InputChangedSinceRun, r.mayRun ? false : r.inputChanged);
        EXPECT_EQ(p.s.Climate.Count, r.mayRun ? 2 : 0);
    }
}

TEST(PrepareRun, TheTwoQuestionTexts) {
    EXPECT_STREQ(SimulationFinishedQuestion,
                 "Simulation is finished. Do you want to reset time and output files, and "
                 "start calculation from the beginning?");
    EXPECT_STREQ(
        InputChangedQuestion,
        "Input data might have been changed. Do you want to reset time and start calculation from the "
        "beginning?");
}

TEST(PrepareRun, MissingClimateFileRefusesTheRun) {
    Prepared p;
    p.s.Input.ClimateFileName = "NOWHERE.CLI";
    p.s.State.RunInputError = true; // cleared before loading
    EXPECT_FALSE(PrepareRun(p.s, p.prompts));
    ASSERT_FALSE(p.prompts.Messages.empty());
    EXPECT_EQ(p.prompts.Texts().back(), "Climate file " + p.dir.File("NOWHERE.CLI") + " does not exist!");
    EXPECT_TRUE(p.s.State.RunInputError);
    EXPECT_TRUE(p.s.State.RestartPending);
    EXPECT_EQ(p.s.State.SimulationTime, 0);
}

TEST(PrepareRun, OutputFilesThatAreInputFilesRefuseTheRun) {
    // Each output file is compared with the inputs by identity: a hard link, a symbolic link or
    // another spelling of the folder is the same file.
    Prepared p;
    namespace fs = std::filesystem;
    const fs::path folder = p.dir.Path();
    p.s.State.CurrentFileName = p.dir.Write("CASE.DAT", "data");
    p.dir.Write(MaterialListFileName, "Brick 2 95 1 150 0.6 1.8\r\n");
    fs::create_directory(folder / "out");
    fs::create_hard_link(folder / "CASE.DAT", folder / "out" / "WALL.MOI");
#ifdef _WIN32 // symbolic links on Windows need a privilege that programs seldom have
    fs::create_hard_link(folder / "CANADA.CLI", folder / "out" / "WALL.TEM");
#else
    fs::create_symlink(folder / "CANADA.CLI", folder / "out" / "WALL.TEM");
#endif
    fs::create_hard_link(folder / MaterialListFileName, folder / "out" / "WALL.BND");
    p.s.Input.OutputName = "WALL";
    const std::string out = p.dir.File("out/../out/");
    p.s.State.OutputFolder = out;
    EXPECT_FALSE(PrepareRun(p.s, p.prompts));
    EXPECT_TRUE(p.s.State.RunInputError);
    EXPECT_EQ(
        p.prompts.Texts(),
        (std::vector<std::string>{
            "The output file " + out + "WALL.MOI is the data file " + p.dir.File("CASE.DAT") +
                ": a run would overwrite it. Please choose another output name.",
            "The output file " + out + "WALL.TEM is the climate file " + p.dir.File("CANADA.CLI") +
                ": a run would overwrite it. Please choose another output name.",
            "The output file " + out + "WALL.BND is the material list " + p.dir.File(MaterialListFileName) +
                ": a run would overwrite it. Please choose another output name.",
        }));
    EXPECT_EQ(p.dir.Read("CASE.DAT"), "data");

    // Other output names, or the working directory, are free.
    p.prompts = ScriptedPrompts{};
    p.s.Input.OutputName = "OTHER";
    EXPECT_TRUE(PrepareRun(p.s, p.prompts));
    EXPECT_TRUE(p.prompts.Messages.empty());
}

TEST(PrepareRun, AClimateFileThatCannotBeReadIsReportedSo) {
#ifdef _WIN32
    GTEST_SKIP() << "a file is made unreadable by its security settings on Windows, not by chmod";
#else
    Prepared p;
    if (::geteuid() == 0) GTEST_SKIP() << "the administrator reads every file";
    ::chmod(p.dir.File("CANADA.CLI").c_str(), 0);
    EXPECT_FALSE(PrepareRun(p.s, p.prompts));
    EXPECT_EQ(p.prompts.Texts(), std::vector<std::string>{"Climate file " + p.dir.File("CANADA.CLI") +
                                                          " cannot be read (Permission denied)."});
#endif
}

TEST(ResetCalculation, AnsweredNoAndYes) {
    Prepared p;
    p.s.Input.Starttime = 3600;
    p.s.State.SimulationTime = 50000;
    p.s.State.ClimateTime = 50000;
    p.s.State.RestartPending = false;
    p.prompts.Answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(ResetCalculation(p.s, p.prompts));
    EXPECT_EQ(p.s.State.SimulationTime, 50000);
    EXPECT_FALSE(p.s.State.RestartPending);
    EXPECT_TRUE(ResetCalculation(p.s, p.prompts));
    EXPECT_EQ(p.s.State.SimulationTime, 3600);
    EXPECT_EQ(p.s.State.ClimateTime, 3600 + 1e-30);
    EXPECT_TRUE(p.s.State.RestartPending);
    ASSERT_EQ(p.prompts.Messages.size(), 2u);
    EXPECT_EQ(p.prompts.Messages[1].Text, "Do you want to reset simulation time and output files?");
    EXPECT_EQ(p.prompts.Messages[1].Kind, MsgKind::Confirmation);
    EXPECT_EQ(p.prompts.Messages[1].Buttons, MsgButtons::YesNo);
}

TEST(OutputFileNames, InTheOrderTheRunCommandNamesThem) {
    EXPECT_EQ(OutputFileNames("DEFAULT"),
              (std::array<std::string, 6>{"DEFAULT.MOI", "DEFAULT.TE2", "DEFAULT.RH", "DEFAULT.TEM",
                                          "DEFAULT.GIA", "DEFAULT.BND"}));
}

} // namespace
