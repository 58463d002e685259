#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "classic/core/OstrumRules.h"
#include "core/app/CaseRunner.h"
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
// session's program directory and working folder, as for a program started there.
struct FolderCase {
    FolderCase(const std::string& name, EditionRules rules)
        : source(KELTRA_TEST_DATA "/cases/" + name), s(rules) {
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
        s.State.ProgramDirectory = dir.Path().string() + "/";
        s.State.WorkingFolder = s.State.ProgramDirectory;
    }
    std::optional<RunOutcome> Run() {
        if (!OpenCase(s, dir.File("CASE.DAT"), prompts)) return std::nullopt;
        return RunCase(s, files, prompts,
                       [this](OutputFiles& f) { return RunDirectly(s, f, prompts, RunHooks{}); });
    }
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
    ScriptedPrompts prompts;
    OutputFiles files;
};

} // namespace

// Nothing of a session lives outside it: two cases of different editions, each in its own
// folder (the classic edition looks for its climate file in the working folder), run at the
// same time and each gives its reference results in its own folder.
TEST(CaseRunner, TwoSessionsWithTheirOwnFoldersSideBySide) {
    FolderCase keltra("default-days", KeltraRules());
    FolderCase classic("classic", OstrumRules());
    const fs::path start = fs::current_path();
    std::optional<RunOutcome> a, b;
    std::thread first([&] { a = keltra.Run(); });
    std::thread second([&] { b = classic.Run(); });
    first.join();
    second.join();
    EXPECT_EQ(a, RunOutcome::Completed);
    EXPECT_EQ(b, RunOutcome::Completed);
    EXPECT_TRUE(keltra.prompts.Messages.empty());
    EXPECT_TRUE(classic.prompts.Messages.empty());
    keltra.ExpectReferenceResults();
    classic.ExpectReferenceResults();
    EXPECT_FALSE(fs::exists(keltra.dir.Path() / "CLASSIC.MOI"));
    EXPECT_FALSE(fs::exists(classic.dir.Path() / "DAYS.MOI"));
    EXPECT_EQ(fs::current_path(), start);
}

// A full disk, imitated by /dev/full in place of one output file: the first write that fails
// stops the run with one message, whether it shows while the run writes (a buffer of lines
// going out) or only when the files are closed.
TEST(CaseRunner, OutputFileThatCannotBeWrittenStopsTheRun) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const struct {
        const char* name;
        const char* extension;
        double printInterval; // [s]
        bool stopsEarly;
    } rows[] = {
        {"MOI, failure seen when closing", ".MOI", 86400, false},
        {"TE2, failure seen during the run", ".TE2", 3600, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FolderCase c("default-days", KeltraRules());
        const std::string full = c.dir.File(std::string("DAYS") + r.extension);
        fs::create_symlink("/dev/full", full);
        ASSERT_TRUE(OpenCase(c.s, c.dir.File("CASE.DAT"), c.prompts));
        c.s.Input.Printinterval = r.printInterval;
        const auto outcome = RunCase(c.s, c.files, c.prompts, [&c](OutputFiles& f) {
            return RunDirectly(c.s, f, c.prompts, RunHooks{});
        });
        EXPECT_EQ(outcome, RunOutcome::OutputFilesFailed);
        ASSERT_EQ(c.prompts.Messages.size(), 1u);
        EXPECT_EQ(c.prompts.Messages[0].Text,
                  "Output file " + full + " could not be written. The run has stopped.");
        EXPECT_EQ(c.prompts.Messages[0].Kind, MsgKind::Warning);
        EXPECT_EQ(c.s.State.SimulationTime < c.s.Input.Stoptime, r.stopsEarly);
        EXPECT_FALSE(c.files.IsOpen());
    }
}
