#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/ClimateCommands.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// A program started in a fresh folder; the working directory is put back afterwards, since
// the climate dialog moves it.
struct ClimateCommandsTest : ::testing::Test {
    ClimateCommandsTest() : s(KeltraRules()), saved(std::filesystem::current_path()) {
        s.State.ProgramDirectory = dir.Path().string() + "/";
        SetDefaults(s.Input, s.State, s.Rules);
        s.State.DataSaved = true;
        s.State.InputChangedSinceRun = false;
    }
    ~ClimateCommandsTest() override { std::filesystem::current_path(saved); }
    std::string Missing() const { return "Could not find climate file " + dir.File("CANADA.CLI") + "!"; }

    TempDir dir;
    Session s;
    ScriptedPrompts prompts;
    std::filesystem::path saved;
    int statusShown = 0, statusHidden = 0;
    std::function<void(bool)> status = [this](bool visible) { ++(visible ? statusShown : statusHidden); };
};

std::string Records(int count, int written) {
    std::string text = std::to_string(count) + " hourly\r\n";
    for (int k = 0; k < written; ++k)
        text += std::to_string(k * 3600) + " -5 20 0 0 0.004 0.008 0\r\n";
    return text;
}

} // namespace

TEST_F(ClimateCommandsTest, ChoosingStoresTheUpperCasedBareName) {
    prompts.Files.push_back(std::string("/some/where/else/test.cli"));
    ASSERT_TRUE(ChooseClimateFile(s, prompts));
    EXPECT_EQ(s.Input.ClimateFileName, "TEST.CLI");
    EXPECT_FALSE(s.State.DataSaved);
    EXPECT_TRUE(s.State.InputChangedSinceRun);
    ASSERT_EQ(prompts.Dialogs.size(), 1u);
    const FileDialogOptions& o = prompts.Dialogs[0];
    EXPECT_EQ(o.Title, "Open climate file");
    EXPECT_EQ(o.DefaultExtension, "cli");
    EXPECT_EQ(o.FileName, dir.File("CANADA.CLI"));
    EXPECT_FALSE(o.MustExist);
    ASSERT_EQ(o.Filters.size(), 1u);
    EXPECT_EQ(o.Filters[0], (std::pair<std::string, std::string>{"Climate file", "*.cli"}));

    // The file is looked up in the program folder, where there is none of that name.
    ValidateClimateFile(s, prompts, status);
    EXPECT_EQ(prompts.Texts().back(), "Could not find climate file " + dir.File("TEST.CLI") + "!");
    EXPECT_EQ(statusShown, 0);
}

TEST_F(ClimateCommandsTest, CancellingChangesNothing) {
    EXPECT_FALSE(ChooseClimateFile(s, prompts));
    EXPECT_EQ(s.Input.ClimateFileName, "CANADA.CLI");
    EXPECT_TRUE(s.State.DataSaved);
    EXPECT_FALSE(s.State.InputChangedSinceRun);
}

TEST_F(ClimateCommandsTest, ValidateMessages) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> texts;
        int count;
    } rows[] = {
        {"a whole year", Records(8761, 8761), {"Number of samples : 8761 (Max=8761)"}, 8761},
        {"exactly the capacity", Records(8762, 8762), {"Number of samples : 8762 (Max=8761)"}, 8762},
        {"too large",
         Records(9000, 9000),
         {"Too large climate file!", "Number of samples : 9000 (Max=8761)"},
         8762},
        {"empty", "", {"Number of samples : 0 (Max=8761)"}, 0},
        {"out of range",
         "3 hourly\r\n0 -5 20 0 0 0.004 0.008 0\r\n3600 -5 20 0 0 0.004 2.5 0\r\n7200 -5 20 0 0 0.004 0.008 "
         "0\r\n",
         {"Number of samples : 3 (Max=8761)", "Climate file " + dir.File("CANADA.CLI") +
                                                  " holds a value outside the physical range (record 2: "
                                                  "indoor vapour content 2.5 kg/m³ is outside "
                                                  "0 .. 1 kg/m³). Please check the climate file."},
         3},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\x1a\xff\xfe",
                     14),
         {"Number of samples : 0 (Max=8761)"},
         0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        prompts.Messages.clear();
        s.State.RunInputError = false;
        dir.Write("CANADA.CLI", r.bytes);
        ValidateClimateFile(s, prompts, status);
        EXPECT_EQ(prompts.Texts(), r.texts);
        EXPECT_EQ(s.Climate.Count, r.count);
        for (const auto& m : prompts.Messages) {
            EXPECT_EQ(m.Kind, MsgKind::Information);
            EXPECT_EQ(m.Buttons, MsgButtons::Ok);
        }
    }
    EXPECT_EQ(statusShown, 6);
    EXPECT_EQ(statusHidden, 6);
}

TEST_F(ClimateCommandsTest, MissingOrFolderIsNotFound) {
    EXPECT_FALSE(LoadClimateForView(s, prompts, status));
    std::filesystem::create_directory(dir.Path() / "CANADA.CLI");
    EXPECT_FALSE(ClimateFileToView(s, prompts));
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{Missing(), Missing()}));
    EXPECT_EQ(statusShown, 0);
}

TEST_F(ClimateCommandsTest, FoundIgnoringCase) {
    dir.Write("canada.cli", Records(2, 2));
#ifdef _WIN32 // names are case-insensitive here: the name asked for is found as it is spelled
    EXPECT_EQ(ClimateFileToView(s, prompts), dir.File("CANADA.CLI"));
#else
    EXPECT_EQ(ClimateFileToView(s, prompts), dir.File("canada.cli"));
#endif
    EXPECT_TRUE(LoadClimateForView(s, prompts, status));
    EXPECT_EQ(s.Climate.Count, 2);
    EXPECT_TRUE(prompts.Messages.empty());
}
