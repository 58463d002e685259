#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "core/session/SafeSave.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(SafeSave, ReplacesTheFileAndLeavesNothingBeside) {
    TempDir dir;
    const std::string path = dir.Write("WALL.DAT", "old");
    const SaveResult saved = SaveFileSafely(path, "new\r\n");
    EXPECT_TRUE(saved.Saved) << saved.Reason;
    EXPECT_EQ(dir.Read("WALL.DAT"), "new\r\n");
    EXPECT_TRUE(SaveFileSafely(dir.File("NEW.DAT"), "fresh").Saved);
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"NEW.DAT", "WALL.DAT"}));
}

TEST(SafeSave, WriteProtectedFilesAreRefused) {
    // Refused by its permission bits, so even the administrator does not replace it.
    TempDir dir;
    const std::string path = dir.Write("LOCKED.DAT", "keep");
    ::chmod(path.c_str(), 0444);
    const SaveResult saved = SaveFileSafely(path, "new");
    EXPECT_FALSE(saved.Saved);
    EXPECT_EQ(saved.Reason, "it is write-protected");
    EXPECT_EQ(dir.Read("LOCKED.DAT"), "keep");
    EXPECT_EQ(Mode(path), 0444u);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"LOCKED.DAT"});
}

TEST(SafeSave, TheNewFileKeepsThePermissionBits) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have attributes, not permission bits (WindowsFilesTest)";
#else
    TempDir dir;
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        const std::string path = dir.Write("CASE.DAT", "old");
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(SaveFileSafely(path, "new").Saved);
        EXPECT_EQ(Mode(path), mode);
    }
#endif
}

TEST(SafeSave, SymbolicLinksAreFollowedAndStayLinks) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links on Windows need a privilege that programs seldom have";
#else
    TempDir dir;
    fs::create_directory(dir.Path() / "real");
    const std::string target = dir.Write("real/CASE.DAT", "old");
    ::chmod(target.c_str(), 0600);
    fs::create_symlink("real/CASE.DAT", dir.Path() / "LINK.DAT"); // relative to the link's folder
    fs::create_symlink(dir.Path() / "LINK.DAT", dir.Path() / "CHAIN.DAT");

    ASSERT_TRUE(SaveFileSafely(dir.File("CHAIN.DAT"), "through two links").Saved);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / "LINK.DAT")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / "CHAIN.DAT")));
    EXPECT_EQ(dir.Read("real/CASE.DAT"), "through two links");
    EXPECT_EQ(Mode(target), 0600u);
    EXPECT_EQ(Entries(dir.Path() / "real"), std::vector<std::string>{"CASE.DAT"});

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("real/LATER.DAT", dir.Path() / "DANGLING.DAT");
    ASSERT_TRUE(SaveFileSafely(dir.File("DANGLING.DAT"), "later").Saved);
    EXPECT_EQ(dir.Read("real/LATER.DAT"), "later");
#endif
}

TEST(SafeSave, WhatIsNotARegularFileIsNeverReplaced) {
#ifdef _WIN32
    // No FIFOs or links here; NUL is a device in every folder.
    TempDir dir;
    fs::create_directory(dir.Path() / "FOLDER.DAT");
    for (const char* name : {"FOLDER.DAT", "NUL"}) {
        SCOPED_TRACE(name);
        const SaveResult saved = SaveFileSafely(dir.File(name), "new");
        EXPECT_FALSE(saved.Saved);
        EXPECT_EQ(saved.Reason,
                  name == std::string("NUL") ? "it is not a regular file" : "it is a folder, not a file");
    }
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"FOLDER.DAT"});
#else
    TempDir dir;
    fs::create_directory(dir.Path() / "FOLDER.DAT");
    ASSERT_EQ(::mkfifo(dir.File("PIPE.DAT").c_str(), 0600), 0);
    fs::create_symlink("FOLDER.DAT", dir.Path() / "TOFOLDER.DAT");
    const struct {
        const char* name;
        const char* reason;
    } rows[] = {
        {"FOLDER.DAT", "it is a folder, not a file"},
        {"PIPE.DAT", "it is not a regular file"},
        {"TOFOLDER.DAT", "it is a folder, not a file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SaveResult saved = SaveFileSafely(dir.File(row.name), "new");
        EXPECT_FALSE(saved.Saved);
        EXPECT_EQ(saved.Reason, row.reason);
    }
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir.Path() / "FOLDER.DAT")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir.Path() / "PIPE.DAT")));
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"FOLDER.DAT", "PIPE.DAT", "TOFOLDER.DAT"}));
#endif
}

TEST(SafeSave, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
#ifndef _WIN32 // a file size limit (RLIMIT_FSIZE) exists on POSIX systems only
    // A file size limit makes the write itself fail, whoever runs the test.
    const std::string path = dir.Write("CASE.DAT", "old");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 16;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult saved = SaveFileSafely(path, std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved.Saved);
    EXPECT_EQ(saved.Reason, "File too large");
    EXPECT_EQ(dir.Read("CASE.DAT"), "old");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"CASE.DAT"});
#endif

    const SaveResult noFolder = SaveFileSafely(dir.File("no-such-folder/CASE.DAT"), "new");
    EXPECT_FALSE(noFolder.Saved);
    EXPECT_EQ(noFolder.Reason, "No such file or directory");
}

TEST(SafeSave, ConcurrentSavesNeverMixTheirContents) {
    // Each save writes its own temporary file, so the file always holds one whole save.
    TempDir dir;
    const std::string path = dir.File("SHARED.DAT");
    std::vector<std::thread> savers;
    for (char letter = 'a'; letter < 'a' + 6; ++letter)
        savers.emplace_back([&path, letter] {
            const std::string bytes(1 << 18, letter);
            for (int i = 0; i < 10; ++i)
                SaveFileSafely(path, bytes);
        });
    for (auto& t : savers)
        t.join();
    const std::string result = dir.Read("SHARED.DAT");
    ASSERT_EQ(result.size(), std::size_t(1) << 18);
    EXPECT_EQ(result.find_first_not_of(result[0]), std::string::npos);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"SHARED.DAT"});
}
