#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LineReader.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h> // mkfifo
#endif

namespace {

struct Line {
    std::string Text, End;
    bool operator==(const Line&) const = default;
};

std::vector<Line> AllLines(LineReader& r) {
    std::vector<Line> lines;
    std::string_view line;
    while (r.Next(line)) {
        EXPECT_EQ(r.LineNumber(), lines.size() + 1);
        lines.push_back({std::string(line), std::string(r.LineEnd())});
    }
    return lines;
}

TEST(LineReader, LinesEndInCrLfLfOrCr) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Line> lines;
    } rows[] = {
        {"each end", "a\r\nb\nc\rd", {{"a", "\r\n"}, {"b", "\n"}, {"c", "\r"}, {"d", ""}}},
        {"empty file", "", {}},
        {"one empty line", "\n", {{"", "\n"}}},
        {"blank lines", "a\r\n\r\n\r\r", {{"a", "\r\n"}, {"", "\r\n"}, {"", "\r"}, {"", "\r"}}},
        {"LF CR is two ends", "a\n\rb", {{"a", "\n"}, {"", "\r"}, {"b", ""}}},
        {"NUL kept", std::string("a\0b\n", 4), {{std::string("a\0b", 3), "\n"}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        LineReader reader("T", r.bytes);
        EXPECT_EQ(AllLines(reader), r.lines);
        EXPECT_EQ(reader.Problem(), "");
    }
}

TEST(LineReader, ACrLfAcrossTheFileBufferIsOneEnd) {
    TempDir dir;
    const std::string first(65535, 'x'); // the CR is the last byte of the first block read
    const std::string path = dir.Write("F.TXT", first + "\r\ny\r\n");
    std::string reason;
    auto reader = LineReader::Open(path, reason);
    ASSERT_TRUE(reader) << reason;
    EXPECT_EQ(AllLines(*reader), (std::vector<Line>{{first, "\r\n"}, {"y", "\r\n"}}));
}

TEST(LineReader, ALineOverTheLimitStopsReadingWithItsLine) {
    LineReader reader("T\x1b.CSV", "abcd\nabcde\nlast\n", 4);
    EXPECT_EQ(AllLines(reader), (std::vector<Line>{{"abcd", "\n"}}));
    EXPECT_EQ(reader.Problem(),
              "T\\x1B.CSV line 2: a line longer than 4 characters: the rest of the file is not read");
    // A file of one endless line costs no more than the limit.
    TempDir dir;
    const std::string path = dir.Write("ZEROS", std::string(3 << 20, '\0'));
    std::string reason;
    auto file = LineReader::Open(path, reason, 1 << 20);
    ASSERT_TRUE(file);
    EXPECT_EQ(AllLines(*file).size(), 0u);
    EXPECT_NE(file->Problem().find("ZEROS line 1: a line longer than 1048576 characters"), std::string::npos);
}

#ifndef _WIN32 // FIFOs are a POSIX file type
TEST(LineReader, OnlyRegularFilesAreOpenedAndAFifoAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("PIPE").c_str(), 0600), 0);
    const struct {
        std::string path, reason;
    } rows[] = {
        {dir.File("PIPE"), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {dir.Path().string(), "it is a folder, not a file"},
        {dir.File("NONE"), "No such file or directory"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        std::string reason;
        EXPECT_FALSE(LineReader::Open(r.path, reason));
        EXPECT_EQ(reason, r.reason);
    }
    EXPECT_EQ(CannotOpenMessage("A\x07\n", "it is not a regular file"),
              "A\\x07\\x0A cannot be opened (it is not a regular file).");
}
#endif

} // namespace
