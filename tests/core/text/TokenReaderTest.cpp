#include <gtest/gtest.h>

#include "core/text/TokenReader.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

TEST(TokenReader, NumbersSkipLineEndsAndRowsSkipTheirRest) {
    TokenReader r("1.5 2\r\n  3\tjunk more\r\n-4e1\n5\r6");
    EXPECT_EQ(r.ReadReal(), 1.5);
    EXPECT_EQ(r.ReadInteger(), 2);
    EXPECT_EQ(r.ReadReal(), 3); // across the line end
    r.SkipLine();               // "junk more" is never read
    EXPECT_EQ(r.ReadReal(), -40);
    r.SkipLine();
    EXPECT_EQ(r.ReadReal(), 5);
    r.SkipLine(); // a lone CR ends a line too
    EXPECT_EQ(r.ReadText(10), "6");
    r.SkipLine();
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.ReadReal(), 0); // after the end numbers read as 0
    EXPECT_EQ(r.ReadLine(100), "");
}

TEST(TokenReader, CtrlZEndsTheData) {
    TokenReader r("7\r\n\x1a"
                  "8\r\n");
    EXPECT_EQ(r.ReadInteger(), 7);
    r.SkipLine();
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.ReadInteger(), 0);
}

TEST(TokenReader, MalformedTokensReadAsZero) {
    TokenReader r("abc 1,5 nan inf 1e999 2");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.ReadReal(), 0) << i;
    EXPECT_EQ(r.ReadReal(), 2);
}

TEST(TokenReader, LongTokensAreCutAndContinued) {
    const std::string digits(40, '1');
    TokenReader r(digits);
    // An integer token is at most 32 characters: 32 ones overflow and read as 0, the last
    // eight are the next number.
    EXPECT_EQ(r.ReadInteger(), 0);
    EXPECT_EQ(r.ReadInteger(), 11111111);
}

TEST(TokenReader, TextLines) {
    TokenReader r("  Mineral wool  \r\nnext");
    EXPECT_EQ(r.ReadText(4), "  Mi");
    EXPECT_EQ(r.ReadText(100), "neral wool  ");
    r.SkipLine();
    EXPECT_EQ(r.ReadLine(100), "next");
    EXPECT_TRUE(r.AtEnd());
}

TEST(TokenReader, ReadsFilesLargerThanItsBuffer) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 30000; ++i)
        text += std::to_string(i) + " x\r\n";
    const auto path = dir.Write("big.txt", text);
    auto r = TokenReader::OpenFile(path);
    ASSERT_TRUE(r);
    long long sum = 0;
    for (int i = 0; i < 30000; ++i) {
        sum += r->ReadInteger();
        r->SkipLine();
    }
    EXPECT_EQ(sum, 30000LL * 29999 / 2);
    EXPECT_TRUE(r->AtEnd());
    EXPECT_FALSE(TokenReader::OpenFile(dir.File("missing.txt")));
}

TEST(TokenReader, LongLinesCostOnlyTheirLimit) {
    // A line of any length gives its first characters and leaves the reader on the next line.
    const std::string text = std::string(1 << 20, 'v') + "\r\nnext\r\n";
    TokenReader r(text);
    EXPECT_EQ(r.ReadLine(8), "vvvvvvvv");
    EXPECT_EQ(r.ReadLine(8), "next");
    EXPECT_TRUE(r.AtEnd());
}

#ifndef _WIN32
static std::string MakeFifo(const std::string& path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}
#endif

TEST(TokenReader, OnlyRegularFilesAreRead) {
    // A folder reads nothing, a device never ends and a FIFO blocks: all three are refused with
    // the reason, at once.
    TempDir dir;
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } rows[] = {
        {"folder", dir.Path().string(), "it is a folder, not a file"},
#ifdef _WIN32 // Windows has no FIFOs in folders; its devices answer to reserved names in every folder
        {"device", dir.File("NUL"), "it is not a regular file"},
#else
        {"device", "/dev/zero", "it is not a regular file"},
        {"fifo", MakeFifo(dir.File("pipe")), "it is not a regular file"},
#endif
        {"missing", dir.File("missing.txt"), "No such file or directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string reason;
        EXPECT_FALSE(TokenReader::OpenFile(row.path, &reason));
        EXPECT_EQ(reason, row.reason);
    }
}
