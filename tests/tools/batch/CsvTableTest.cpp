#include "CsvTable.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::string>;

struct ParseCase {
    const char* Name;
    std::string Text;
    std::vector<Cells> Rows;
};

TEST(CsvTable, ReadsRowsAsRfc4180HasThem) {
    const ParseCase cases[] = {
        {"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"crlf line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"empty cells", "a,b,c\r\n,,\r\n1,,3\r\n", {{"a", "b", "c"}, {"", "", ""}, {"1", "", "3"}}},
        {"quoted comma and quote", "\"x,y\",\"say \"\"hi\"\"\"\r\n", {{"x,y", "say \"hi\""}}},
        {"quoted line break", "\"two\r\nlines\",b\r\n", {{"two\r\nlines", "b"}}},
        {"empty quoted cell", "\"\",b\r\n", {{"", "b"}}},
        {"blank lines left out", "a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
        {"byte order mark", "\xEF\xBB\xBFname,x\r\n", {{"name", "x"}}},
        {"blanks kept", " a , b \r\n", {{" a ", " b "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CsvTable t = ParseCsv(c.Text);
        EXPECT_EQ(t.Error, "");
        ASSERT_EQ(t.Rows.size(), c.Rows.size());
        for (std::size_t r = 0; r < c.Rows.size(); ++r)
            EXPECT_EQ(t.Rows[r].Cells, c.Rows[r]);
    }
}

TEST(CsvTable, RowsKnowTheirLineAcrossQuotedLineBreaks) {
    const CsvTable t = ParseCsv("h\r\n\"a\nb\"\r\n\r\nc\r\n");
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(t.Rows[1].Line, 2);
    EXPECT_EQ(t.Rows[2].Line, 5);
}

TEST(CsvTable, BrokenQuotingIsAnErrorWithItsLine) {
    EXPECT_EQ(ParseCsv("a\r\nb,\"open\r\n").Error, "line 2: a quoted field is not closed");
    EXPECT_EQ(ParseCsv("\"a\"b\r\n").Error, "line 1: text after the closing quote of a field");
}

TEST(CsvTable, WrittenFieldsReadBackTheSame) {
    const Cells cells = {"plain", "", "a,b", "say \"x\"", "two\r\nlines", " padded "};
    const std::string line = CsvLine(cells);
    EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"x\"\"\",\"two\r\nlines\",\" padded \"\r\n");
    const CsvTable t = ParseCsv(line);
    ASSERT_EQ(t.Rows.size(), 1u);
    EXPECT_EQ(t.Rows[0].Cells, cells);
}

} // namespace
