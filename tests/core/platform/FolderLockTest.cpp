#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/platform/FolderLock.h"
#include "support/TempDir.h"

// One holder at a time, on every system: a second lock on the same file is refused at once,
// and free again once the first is gone.
TEST(FolderLock, OneHolderAtATime) {
    TempDir dir;
    const std::string path = dir.File(".keltra-lock");
    std::string reason;
    {
        FolderLock first;
        ASSERT_TRUE(first.Take(path, reason)) << reason;
        FolderLock second;
        EXPECT_FALSE(second.Take(path, reason));
        EXPECT_EQ(reason, "it is held by another process");
    }
    FolderLock again;
    EXPECT_TRUE(again.Take(path, reason)) << reason;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / ".keltra-lock")); // the file stays

    std::filesystem::create_directory(dir.Path() / "folder");
    FolderLock onFolder;
    EXPECT_FALSE(onFolder.Take(dir.File("folder"), reason));
}
