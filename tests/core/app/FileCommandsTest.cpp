#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/FileCommands.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// A program started in a fresh folder holding its climate file.
struct FileCommandsTest : ::testing::Test {
    FileCommandsTest() : s(KeltraRules()), saved(std::filesystem::current_path()) {
        dir.Write("CANADA.CLI", "1\r\n0 0 20 0 0 0.004 0.008 0\r\n");
        s.State.ProgramDirectory = dir.Path().string() + "/";
        s.State.InputFolder = s.State.OutputFolder = s.State.ProgramDirectory;
        SetDefaults(s.Input, s.State, s.Rules);
        views.ResetViews = [this] { ++viewResets; };
        views.HideViewers = [this] { ++viewerHides; };
        views.ShowState = [this] { ++stateShows; };
    }

    // Marks the data set changed the way an input dialog does, with a visible change.
    void Edit() {
        s.Input.NumLayers = 3;
        s.Input.OutputName = "EDITED";
        s.State.DataSaved = false;
        s.State.InputChangedSinceRun = true;
    }
    // A run that advanced the clock and will be continued.
    void HaveRun() {
        s.State.SimulationTime = 360000;
        s.State.ClimateTime = 360000;
        s.State.RestartPending = false;
        s.State.ShowChartEnabled = true;
    }
    std::string DataFile(const std::string& name, const TInputData& in) {
        return dir.Write(name, InputDataFileText(in, s.Rules));
    }

    TempDir dir;
    Session s;
    ScriptedPrompts prompts;
    FileCommandViews views;
    int viewResets = 0, viewerHides = 0, stateShows = 0;
    std::filesystem::path saved;
};

} // namespace

TEST_F(FileCommandsTest, TitleAndCaptionsFollowTheNames) {
    EXPECT_EQ(MainWindowTitle(s), " Keltra - UNTITLED.DAT  ");
    EXPECT_EQ(OutputFileCaption(s.Rules, s.Input), "Change output file - [DEFAULT]");
    EXPECT_EQ(ClimateFileCaption(s.Rules, s.Input), "Change climate file - [CANADA.CLI]");
    s.State.CurrentFileName = "/home/u/Cases/wall.dat";
    EXPECT_EQ(MainWindowTitle(s), " Keltra - WALL.DAT  ");
    s.State.CurrentFileName = "C:\\Cases\\Wall.Dat";
    EXPECT_EQ(MainWindowTitle(s), " Keltra - WALL.DAT  ");
    s.State.CurrentFileName.clear();
    EXPECT_EQ(MainWindowTitle(s), " Keltra (no current filename)");
}

TEST_F(FileCommandsTest, OutputNameIsTheUpperCasedNameBeforeTheFirstPoint) {
    const struct {
        const char* path;
        const char* name;
    } rows[] = {
        {"c:\\res\\wall1.moi", "WALL1"},
        {"case.2.x", "CASE"},
        {"/home/u/results/roof", "ROOF"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(OutputNameFromPath(r.path), r.name);
    }
}

TEST_F(FileCommandsTest, ChangeOutputNameKeepsSavedStateAndMovesTheWorkingFolder) {
    std::filesystem::create_directories(dir.Path() / "res");
    prompts.Files.push_back(dir.File("res/wall1.moi"));
    s.State.RestartPending = false;
    ASSERT_TRUE(ChangeOutputName(s, prompts));
    EXPECT_EQ(s.Input.OutputName, "WALL1");
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_FALSE(s.State.RestartPending);
    EXPECT_EQ(s.State.OutputFolder, dir.Path().string() + "/res/");
    EXPECT_EQ(std::filesystem::current_path(), saved) << "the process's working directory stays";
    ASSERT_EQ(prompts.Dialogs.size(), 1u);
    EXPECT_EQ(prompts.Dialogs[0].FileName, "DEFAULT");
    EXPECT_TRUE(prompts.Dialogs[0].OverwritePrompt);
    EXPECT_EQ(prompts.Dialogs[0].Filters.at(0).first, "Output file (.MOI, .TEM, .GIA)");

    EXPECT_FALSE(ChangeOutputName(s, prompts)); // cancelled
    EXPECT_EQ(s.Input.OutputName, "WALL1");
}

// New and Open ask the same question before they replace a changed data set.
TEST_F(FileCommandsTest, NewAsksBeforeReplacingAChangedDataSet) {
    const struct {
        const char* name;
        bool changed;
        std::vector<Answer> answers;
        bool chooseFile; // in the save dialog
        bool asked, replaced, savedFile;
    } rows[] = {
        {"unchanged: no question", false, {}, false, false, true, false},
        {"Cancel keeps everything", true, {Answer::Cancel}, false, true, false, false},
        {"No discards the changes", true, {Answer::No}, false, true, true, false},
        {"Yes, save dialog cancelled, keeps everything", true, {Answer::Yes}, false, true, false, false},
        {"Yes, saved, then new", true, {Answer::Yes}, true, true, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetDefaults(s.Input, s.State, s.Rules);
        s.State.DataSaved = true;
        s.State.CurrentFileName = "UNTITLED.DAT";
        HaveRun();
        if (r.changed) Edit();
        prompts = ScriptedPrompts{};
        prompts.Answers.assign(r.answers.begin(), r.answers.end());
        const std::string target = dir.File(std::string("saved-") + std::to_string(&r - rows) + ".dat");
        if (r.chooseFile) prompts.Files.push_back(target);
        DataFileCommands commands(s, prompts, views);
        commands.New();

        EXPECT_EQ(prompts.Texts(),
                  r.asked ? std::vector<std::string>{"Save current data?"} : std::vector<std::string>{});
        if (r.asked) {
            EXPECT_EQ(prompts.Messages[0].Kind, MsgKind::Information);
            EXPECT_EQ(prompts.Messages[0].Buttons, MsgButtons::YesNoCancel);
        }
        EXPECT_EQ(s.Input.NumLayers, r.replaced ? 1 : 3);
        EXPECT_EQ(s.State.RestartPending, r.replaced);
        EXPECT_EQ(s.State.SimulationTime, r.replaced ? 0.0 : 360000.0);
        EXPECT_EQ(s.State.ShowChartEnabled, !r.replaced);
        EXPECT_EQ(std::filesystem::exists(target), r.savedFile);
        // New leaves DataSaved as it was, unless it saved first.
        EXPECT_EQ(s.State.DataSaved, !r.changed || r.savedFile);
        EXPECT_EQ(s.State.CurrentFileName, "UNTITLED.DAT");
    }
}

TEST_F(FileCommandsTest, NewResetsTheViewsAndTheClock) {
    HaveRun();
    s.Input.UseAnnualCyclicClimate = true;
    s.Input.UseFixedMoistureSupply = true;
    s.Input.MoistureSupply = 0.01;
    DataFileCommands(s, prompts, views).New();
    EXPECT_EQ(viewResets, 1);
    EXPECT_EQ(viewerHides, 1);
    EXPECT_GE(stateShows, 1);
    EXPECT_FALSE(s.Input.UseAnnualCyclicClimate);
    EXPECT_TRUE(s.Input.UseFixedMoistureSupply);
    EXPECT_EQ(s.Input.MoistureSupply, 0.004);
    EXPECT_EQ(s.State.SimulationTime, 0.0);
    EXPECT_EQ(s.State.ClimateTime, 1e-30);
}

TEST_F(FileCommandsTest, OpenReadsTheFileAndResetsTheRun) {
    TInputData in = s.Input;
    in.Starttime = 86400;
    in.Stoptime = 864000;
    in.OutputName = "ROOF";
    in.UseAnnualCyclicClimate = true;
    std::filesystem::create_directories(dir.Path() / "cases");
    const std::string path = dir.Write("cases/Wall.dat", InputDataFileText(in, s.Rules));
    HaveRun();
    prompts.Files.push_back(path);
    DataFileCommands(s, prompts, views).Open();

    EXPECT_TRUE(prompts.Texts().empty());
    ASSERT_EQ(prompts.Dialogs.size(), 1u);
    const FileDialogOptions& d = prompts.Dialogs[0];
    EXPECT_FALSE(d.Save);
    EXPECT_EQ(d.Title, "Open data file");
    EXPECT_EQ(d.FileName, "");
    EXPECT_EQ(d.DefaultExtension, "dat");
    EXPECT_TRUE(d.MustExist);
    ASSERT_EQ(d.Filters.size(), 2u);
    EXPECT_EQ(d.Filters[0], (std::pair<std::string, std::string>{"OSTRUM input data file (*.DAT)", "*.DAT"}));
    EXPECT_EQ(d.Filters[1], (std::pair<std::string, std::string>{"*.*", "*.*"}));

    EXPECT_EQ(s.Input.OutputName, "ROOF");
    EXPECT_TRUE(s.Input.UseAnnualCyclicClimate);
    EXPECT_EQ(s.State.SimulationTime, 86400.0);
    EXPECT_EQ(s.State.ClimateTime, 86400.0 + 1e-30);
    EXPECT_TRUE(s.State.RestartPending);
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_FALSE(s.State.ShowChartEnabled);
    EXPECT_EQ(s.State.CurrentFileName, path);
    EXPECT_EQ(MainWindowTitle(s), " Keltra - WALL.DAT  ");
    EXPECT_EQ(viewResets, 1);
    EXPECT_EQ(s.State.OutputFolder, dir.Path().string() + "/cases/");
    EXPECT_EQ(std::filesystem::current_path(), saved) << "the process's working directory stays";
}

TEST_F(FileCommandsTest, OpenWithUnsavedChangesAndCancelledSaveOpensNothing) {
    const std::string other = DataFile("other.dat", s.Input);
    Edit();
    prompts.Answers = {Answer::Yes};
    prompts.Files = {std::nullopt, other}; // the save dialog is cancelled
    DataFileCommands(s, prompts, views).Open();
    EXPECT_EQ(prompts.Dialogs.size(), 1u);
    EXPECT_TRUE(prompts.Dialogs[0].Save);
    EXPECT_EQ(s.Input.NumLayers, 3);
    EXPECT_FALSE(s.State.DataSaved);
    EXPECT_EQ(viewResets, 0);
}

// A refused file leaves the default data set under no name and the refused file untouched.
TEST_F(FileCommandsTest, OpenOfAFileWithTooManyLayersEndsWithTheDefaults) {
    TInputData in = s.Input;
    in.OutputName = "BIG";
    std::string text = InputDataFileText(in, s.Rules);
    const std::string layerLine = "\r\n1\r\n";
    text.replace(text.find(layerLine), layerLine.size(), "\r\n21\r\n");
    const std::string path = dir.Write("big.dat", text);
    Edit();
    HaveRun();
    prompts.Answers = {Answer::No};
    prompts.Files.push_back(path);
    DataFileCommands commands(s, prompts, views);
    commands.Open();

    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"Save current data?", "Too many layers!"}));
    EXPECT_EQ(s.Input.NumLayers, 1);
    EXPECT_EQ(s.Input.OutputName, "DEFAULT");
    EXPECT_EQ(s.State.CurrentFileName, "UNTITLED.DAT");
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_TRUE(s.State.RestartPending);
    EXPECT_EQ(s.State.SimulationTime, 0.0);
    EXPECT_EQ(dir.Read("big.dat"), text);

    // A later Save asks for a name instead of writing over the refused file.
    commands.Save();
    EXPECT_TRUE(prompts.Dialogs.back().Save);
    EXPECT_EQ(dir.Read("big.dat"), text);
}

TEST_F(FileCommandsTest, SaveAsThenSaveWritesWithoutADialog) {
    DataFileCommands commands(s, prompts, views);
    Edit();
    commands.Save(); // named UNTITLED.DAT: the save dialog, here cancelled
    ASSERT_EQ(prompts.Dialogs.size(), 1u);
    const FileDialogOptions& d = prompts.Dialogs[0];
    EXPECT_TRUE(d.Save);
    EXPECT_EQ(d.Title, "Save data file");
    EXPECT_EQ(d.DefaultExtension, "dat");
    EXPECT_TRUE(d.OverwritePrompt);
    EXPECT_EQ(d.Filters,
              (std::vector<std::pair<std::string, std::string>>{{"OSTRUM input data file", "*.dat"}}));
    EXPECT_FALSE(s.State.SaveCompleted);
    EXPECT_FALSE(s.State.DataSaved);
    EXPECT_EQ(s.State.CurrentFileName, "UNTITLED.DAT");

    HaveRun();
    const std::string path = dir.File("WALL.DAT");
    prompts.Files.push_back(path);
    commands.SaveAs();
    EXPECT_TRUE(s.State.SaveCompleted);
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_EQ(s.State.CurrentFileName, path);
    EXPECT_EQ(MainWindowTitle(s), " Keltra - WALL.DAT  ");
    EXPECT_EQ(dir.Read("WALL.DAT"), InputDataFileText(s.Input, s.Rules));
    // A save does not touch the run state.
    EXPECT_FALSE(s.State.RestartPending);
    EXPECT_EQ(s.State.SimulationTime, 360000.0);

    s.Input.OutputName = "CHANGED";
    s.State.DataSaved = false;
    commands.Save();
    EXPECT_EQ(prompts.Dialogs.size(), 2u);
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_EQ(dir.Read("WALL.DAT"), InputDataFileText(s.Input, s.Rules));
    // The save dialog starts with the name it last held.
    commands.SaveAs();
    EXPECT_EQ(prompts.Dialogs.back().FileName, "WALL.DAT");
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedAndNothingCountsAsSaved) {
    const std::string path = dir.File("no-such-folder/WALL.DAT");
    Edit();
    prompts.Answers = {Answer::Yes};
    prompts.Files.push_back(path);
    DataFileCommands commands(s, prompts, views);
    EXPECT_FALSE(commands.CloseQuery());
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[1].Text,
              "The data file " + path +
                  " could not be written (No such file or directory). The data set has not been saved.");
    EXPECT_EQ(prompts.Messages[1].Kind, MsgKind::Warning);
    EXPECT_FALSE(s.State.DataSaved);
    EXPECT_FALSE(s.State.SaveCompleted);
    EXPECT_EQ(s.State.CurrentFileName, "UNTITLED.DAT");

    // New does not go on after a failed save either.
    prompts = ScriptedPrompts{};
    prompts.Answers = {Answer::Yes};
    prompts.Files.push_back(path);
    commands.New();
    EXPECT_EQ(s.Input.NumLayers, 3);
}

TEST_F(FileCommandsTest, CloseQueryAsksOnlyForAChangedDataSet) {
    const struct {
        const char* name;
        bool changed;
        Answer answer;
        bool chooseFile;
        bool canClose;
    } rows[] = {
        {"unchanged: no question", false, Answer::Ok, false, true},
        {"No", true, Answer::No, false, true},
        {"Cancel", true, Answer::Cancel, false, false},
        {"Yes, save dialog cancelled", true, Answer::Yes, false, false},
        {"Yes, saved", true, Answer::Yes, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetDefaults(s.Input, s.State, s.Rules);
        s.State.CurrentFileName = "UNTITLED.DAT";
        s.State.DataSaved = true;
        if (r.changed) Edit();
        prompts = ScriptedPrompts{};
        if (r.changed) prompts.Answers.push_back(r.answer);
        if (r.chooseFile) prompts.Files.push_back(dir.File("closing.dat"));
        EXPECT_EQ(DataFileCommands(s, prompts, views).CloseQuery(), r.canClose);
        EXPECT_EQ(prompts.Texts(), r.changed ? std::vector<std::string>{"Do you wish to save UNTITLED.DAT?"}
                                             : std::vector<std::string>{});
    }
}
