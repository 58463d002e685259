/*
 * Tests how file names are reduced, compared, looked up and completed. A name loses its folders
 * and control bytes. Two names match only when they reach one existing file. A lookup in a folder
 * tries the exact spelling before any other case. A name saved through a filter gets that filter's
 * extension unless it already names a format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/session/FileNames.h"
#include "support/TempDir.h"

TEST(FileNames, BareNamesLoseEveryFolderPart) {
    // A bare name that would still be a folder part, such as "..", becomes empty, while dots
    // inside a name, as in a..b.cli, stay.
    const struct {
        const char* name;
        const char* bare;
    } rows[] = {
        {"CANADA.CLI", "CANADA.CLI"},
        {"C:\\DATA\\CANADA.CLI", "CANADA.CLI"},
        {"../../etc/passwd", "passwd"},
        {"..\\..\\WALL", "WALL"},
        {"..", ""},
        {"sub/..", ""},
        {"a..b.cli", "a..b.cli"},
        {"WALL.DAT\x01", "WALL.DAT"},     // control characters go
        {"\x1b]0;X\x07.DAT", "]0;X.DAT"}, // a terminal escape sequence loses its controls
        {".\x7f.", ""},                   // and what is left may be a folder part
        {"", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(BareFileName(r.name), r.bare);
    }
    EXPECT_EQ(FileNamePart("/home/u/Wall.dat"), "Wall.dat");
    // The string is built with its length so the trailing NUL byte is part of it; it is dropped
    // like the other control bytes.
    EXPECT_EQ(BareFileName(std::string("WALL.DAT\0", 9)), "WALL.DAT");
    EXPECT_EQ(UpperCase("Wall-\xe9.dat"), "WALL-\xe9.DAT"); // 8-bit bytes stay as they are
}

TEST(FileNames, SameFileByIdentityNotBySpelling) {
    TempDir dir;
    const std::string a = dir.Write("A.DAT", "a");
    dir.Write("B.DAT", "a");
    std::filesystem::create_directory(dir.Path() / "sub");
    // A hard link is another name for the same file, so it matches, as the spelling through sub/..
    // does.
    std::filesystem::create_hard_link(a, dir.Path() / "HARD.MOI");
    EXPECT_TRUE(SameFile(a, dir.File("sub/../A.DAT")));
    EXPECT_TRUE(SameFile(a, dir.File("HARD.MOI")));
#ifndef _WIN32 // symbolic links on Windows need a privilege that programs seldom have
    std::filesystem::create_symlink(a, dir.Path() / "LINK.MOI");
    EXPECT_TRUE(SameFile(dir.File("LINK.MOI"), a));
#endif
    EXPECT_FALSE(SameFile(a, dir.File("B.DAT"))); // same bytes, another file
    EXPECT_FALSE(SameFile(a, dir.File("MISSING.MOI")));
    // A missing file never matches, not even itself.
    EXPECT_FALSE(SameFile(dir.File("MISSING.MOI"), dir.File("MISSING.MOI")));
}

TEST(FileNames, FindFileExactThenIgnoringCase) {
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    dir.Write("canada.cli", "0\r\n");
#ifdef _WIN32
    // Names are case-insensitive here: the name asked for is found as it is spelled.
    EXPECT_EQ(FindFile(folder, "CANADA.CLI"), folder + "CANADA.CLI");
    EXPECT_EQ(FindFile(folder, "missing.cli"), std::nullopt);
    GTEST_SKIP() << "one folder cannot hold names that differ only in case on Windows";
#endif
    dir.Write("Other.CLI", "0\r\n");
    dir.Write("other.cli", "0\r\n");
    std::filesystem::create_directory(dir.Path() / "FOLDER.CLI");

    EXPECT_EQ(FindFile(folder, "canada.cli"), folder + "canada.cli");
    EXPECT_EQ(FindFile(folder, "CANADA.CLI"), folder + "canada.cli");
    EXPECT_EQ(FindFile(folder, "other.cli"), folder + "other.cli"); // exact wins
    // Other.CLI comes first because O (0x4F) sorts before o (0x6F) in byte order.
    EXPECT_EQ(FindFile(folder, "OTHER.CLI"), folder + "Other.CLI"); // first in byte order
    EXPECT_EQ(FindFile(folder, "folder.cli"), std::nullopt);        // a folder is no file
    EXPECT_EQ(FindFile(folder, "missing.cli"), std::nullopt);
    EXPECT_EQ(FindFile(folder, ""), std::nullopt);
}

TEST(FileNames, ProgramDirectoryFromTheWorkingDirectory) {
    const auto start = std::filesystem::current_path();
    TempDir dir;
    // The working folder is put back before the expectations, so later tests start where this one
    // did.
    std::filesystem::current_path(dir.Path());
    const std::string inFolder = WorkingDirectoryPath();
    std::filesystem::current_path("/");
    const std::string atRoot = WorkingDirectoryPath();
    std::filesystem::current_path(start);
    // WorkingDirectoryPath is expected to give the canonical form of the folder followed by a
    // slash.
    EXPECT_EQ(inFolder, std::filesystem::canonical(dir.Path()).string() + "/");
#ifdef _WIN32
    EXPECT_EQ(atRoot.substr(1), ":\\"); // a drive's root keeps its single backslash
#else
    EXPECT_EQ(atRoot, "/"); // the root keeps its single slash
#endif
}

TEST(FileNames, SavedNameFollowsTheChosenFilterUnlessTheTypedExtensionNamesAFormat) {
    // chosen counts from 1: 1 picks *.emf and 4 picks *.png.
    const std::vector<std::pair<std::string, std::string>> filters = {
        {"Enhanced Metafiles (*.emf)", "*.emf"},
        {"Scalable Vector Graphics (*.svg)", "*.svg"},
        {"PDF (*.pdf)", "*.pdf"},
        {"PNG image (*.png)", "*.png"}};
    const struct {
        const char* typed;
        int chosen;
        const char* saved;
    } rows[] = {
        {"/w/prof2", 4, "/w/prof2.png"},     {"/w/prof2", 2, "/w/prof2.svg"},
        {"/w/prof2", 1, "/w/prof2.emf"},     {"/w/prof2.svg", 4, "/w/prof2.svg"}, // typed format wins
        {"/w/prof2.PDF", 1, "/w/prof2.PDF"}, {"/w/wall.v2", 3, "/w/wall.v2.pdf"}, // not a format
        {"/w/prof2.", 4, "/w/prof2.png"},    {"/w.d/prof2", 4, "/w.d/prof2.png"},
    };
    // A typed extension counts only when it names one of the filters' formats, in any case (.PDF).
    // Since .v2 does not, the filter's extension is added. A trailing dot gets the extension
    // without a second dot, and the dot in the folder /w.d is no extension.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        EXPECT_EQ(NameForChosenFilter(r.typed, filters, r.chosen), r.saved);
    }
    // The all-files pattern gives no extension, so a name saved through it stays as typed.
    EXPECT_EQ(PatternExtension("*.*"), "");
    EXPECT_EQ(NameForChosenFilter("/w/notes", {{"*.*", "*.*"}}, 1), "/w/notes");
}
