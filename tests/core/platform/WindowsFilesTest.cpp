// What differs on Windows: drive letters and both separators, names in the ANSI code page,
// the read-only attribute, files held open by other programs, names that ignore case, and
// console control events. Built only for Windows (run under Wine by scripts/check-windows.sh).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <windows.h>

#include "core/platform/StopSignals.h"
#include "core/session/FileNames.h"
#include "core/session/OutputStream.h"
#include "core/session/SafeSave.h"
#include "core/text/RegularFile.h"
#include "support/TempDir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::string reason;
    FileHandle f = OpenRegularFile(path, reason);
    if (!f) return "(not opened: " + reason + ")";
    std::string text;
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        text.append(buf, n);
    return text;
}

// The folder's path with backslashes only, as Windows programs spell it.
std::string Backslashed(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::size_t EntryCount(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator();
         ++it)
        ++n;
    return n;
}

DWORD Attributes(const std::string& path) {
    return ::GetFileAttributesA(path.c_str());
}

} // namespace

TEST(WindowsFiles, DriveLettersAndBothSeparators) {
    TempDir dir;
    const std::string folder = Backslashed(dir.Path().string()) + "\\";
    ASSERT_EQ(folder[1], ':');
    ASSERT_TRUE(SaveFileSafely(folder + "WALL.DAT", "saved\r\n").Saved);
    EXPECT_EQ(ReadAll(folder + "WALL.DAT"), "saved\r\n");
    EXPECT_EQ(ReadAll(dir.Path().generic_string() + "/WALL.DAT"), "saved\r\n"); // C:/... too

    EXPECT_EQ(FolderOf(folder + "WALL.DAT"), folder);
    EXPECT_EQ(FileNamePart(folder + "WALL.DAT"), "WALL.DAT");
    EXPECT_EQ(PathInFolder("C:\\elsewhere\\", "D:\\DATA\\WALL.DAT"), "D:\\DATA\\WALL.DAT");
    EXPECT_EQ(PathInFolder("C:\\elsewhere\\", "WALL.DAT"), "C:\\elsewhere\\WALL.DAT");
    EXPECT_EQ(FindFile(folder, "WALL.DAT"), folder + "WALL.DAT");

    OutputStream out;
    std::string reason;
    ASSERT_TRUE(out.Open(folder + "WALL.MOI", reason)) << reason;
    EXPECT_TRUE(out.Write("line\r\n") && out.Close());
    EXPECT_EQ(ReadAll(folder + "WALL.MOI"), "line\r\n"); // binary: no second CR
}

TEST(WindowsFiles, NamesInTheAnsiCodePage) {
    if (::GetACP() != 1252) GTEST_SKIP() << "the names below are spelled in code page 1252";
    // "Wand" with a-umlaut, and a euro sign, which ANSI code page 1252 has at 0x80: a byte that
    // a conversion through Latin-1 would read as a control character.
    const std::string name = "W\xE4nd \x80.DAT";
    TempDir dir;
    const std::string path = dir.File(name);
    ASSERT_TRUE(SaveFileSafely(path, "data").Saved);
    // On the disk under its Unicode name.
    ASSERT_TRUE(std::filesystem::exists(dir.Path() / L"W\u00e4nd \u20ac.DAT"));
    EXPECT_EQ(ReadAll(path), "data");
    EXPECT_EQ(FindFile(dir.Path().string() + "/", name), path);
    EXPECT_TRUE(SameFile(path, dir.File("W\xC4ND \x80.dat"))); // upper-case A-umlaut, lower-case extension

    OutputStream out;
    std::string reason;
    ASSERT_TRUE(out.Open(dir.File("\x80.MOI"), reason)) << reason;
    EXPECT_TRUE(out.Write("x") && out.Close());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / L"\u20ac.MOI"));
}

TEST(WindowsFiles, TheReadOnlyAttributeRefusesTheSave) {
    TempDir dir;
    const std::string path = dir.Write("LOCKED.DAT", "keep");
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const SaveResult saved = SaveFileSafely(path, "new");
    EXPECT_FALSE(saved.Saved);
    EXPECT_EQ(saved.Reason, "it is write-protected");
    EXPECT_EQ(WriteTargetProblem(path), "it is write-protected");
    OutputStream out;
    std::string reason;
    EXPECT_FALSE(out.Open(path, reason));
    EXPECT_EQ(reason, "it is write-protected");
    EXPECT_EQ(ReadAll(path), "keep");
    EXPECT_NE(Attributes(path) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, TheSaveKeepsTheAttributes) {
    TempDir dir;
    const std::string path = dir.Write("HIDDEN.DAT", "old");
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(SaveFileSafely(path, "new").Saved);
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_NE(Attributes(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(Attributes(dir.File("NEW.DAT")), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(SaveFileSafely(dir.File("NEW.DAT"), "new").Saved); // a new file: no attribute of note
    EXPECT_EQ(Attributes(dir.File("NEW.DAT")) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(WindowsFiles, AFileOpenElsewhereIsReplacedWhenItsReaderAllowsIt) {
    TempDir dir;
    const std::string path = dir.Write("OPEN.DAT", "old");
    // A reader that shares the file for deleting (as this program's readers do, and most
    // editors): the save replaces the file; the reader goes on reading the old one.
    const HANDLE reader =
        ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    const SaveResult saved = SaveFileSafely(path, "new");
    EXPECT_TRUE(saved.Saved) << saved.Reason;
    char buf[8] = {};
    DWORD got = 0;
    EXPECT_TRUE(::ReadFile(reader, buf, sizeof buf, &got, nullptr));
    EXPECT_EQ(std::string(buf, got), "old");
    ::CloseHandle(reader);
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);

    // This program's own reader does not stand in the way either.
    std::string reason;
    FileHandle ours = OpenRegularFile(path, reason);
    ASSERT_TRUE(ours) << reason;
    EXPECT_TRUE(SaveFileSafely(path, "newer").Saved);
    ours.reset();
    EXPECT_EQ(ReadAll(path), "newer");
}

TEST(WindowsFiles, AFileHeldWithoutSharingIsLeftAsItIs) {
    TempDir dir;
    const std::string path = dir.Write("HELD.DAT", "old");
    // The C library's fopen shares for reading and writing only: the name cannot be replaced
    // meanwhile. The save gives up after a short wait, leaving the file and nothing beside it.
    std::FILE* held = std::fopen(path.c_str(), "rb");
    ASSERT_NE(held, nullptr);
    const SaveResult saved = SaveFileSafely(path, "new");
    std::fclose(held);
    EXPECT_FALSE(saved.Saved);
    EXPECT_EQ(saved.Reason, "it is in use by another program");
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(WindowsFiles, OneFileThroughDifferentSpellings) {
    TempDir dir;
    const std::string path = dir.Write("A.DAT", "a");
    dir.Write("B.DAT", "a");
    std::filesystem::create_directory(dir.Path() / "sub");
    const std::string back = Backslashed(dir.Path().string());
    for (const std::string& other : {dir.File("a.dat"), back + "\\A.DAT", back + "\\sub\\..\\a.DaT",
                                     dir.Path().generic_string() + "/A.DAT"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(SameFile(path, other));
        EXPECT_TRUE(SameTarget(path, other));
    }
    EXPECT_FALSE(SameFile(path, dir.File("B.DAT")));
    // Files a run has not created yet: one name however its letters are cased.
    EXPECT_TRUE(SameTarget(dir.File("NEW.CSV"), back + "\\sub\\..\\new.csv"));
    EXPECT_FALSE(SameTarget(dir.File("NEW.CSV"), dir.File("NEW2.CSV")));
}

TEST(WindowsFiles, CtrlCIsAStopRequest) {
    if (::GetConsoleWindow() == nullptr && !::AttachConsole(ATTACH_PARENT_PROCESS) && !::AllocConsole())
        GTEST_SKIP() << "no console to send the event to";
    CatchStopSignals();
    ASSERT_TRUE(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    for (int i = 0; i < 100 && CaughtStopSignal() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RestoreStopSignals();
    EXPECT_EQ(CaughtStopSignal(), 2);
    EXPECT_EQ(StopSignalExitStatus(CaughtStopSignal()), 130);
}

TEST(WindowsFiles, OnlyAConsoleIsATerminal) {
    // The C library's _isatty takes every character device for a terminal, NUL among them: the
    // progress bar would be drawn into it.
    std::FILE* nul = std::fopen("NUL", "wb");
    ASSERT_NE(nul, nullptr);
    EXPECT_FALSE(IsTerminal(nul));
    std::fclose(nul);
    TempDir dir;
    std::FILE* file = std::fopen(dir.Write("F.TXT", "").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(IsTerminal(file));
    std::fclose(file);
}
