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
        {"cr line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
        {"quoted LF and CR kept as written", "\"x\ny\"\r\n\"p\rq\"", {{"x\ny"}, {"p\rq"}}},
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

// A table read from a file holds no more than it may: the first row beyond the limit is named.
TEST(CsvTable, ATableBeyondItsLimitIsRefusedAtTheRowThatPassesIt) {
    std::string text;
    for (int r = 1; r <= 20000; ++r)
        text += "a,b\r\n";
    LineReader lines("T.csv", text);
    const std::size_t perRow = sizeof(CsvRow) + 2 * (sizeof(std::string) + 1);
    const std::size_t line = (1 << 20) / perRow + 1;
    const CsvTable t = ReadCsvTable(lines, 1 << 20);
    EXPECT_EQ(t.Error, "T.csv line " + std::to_string(line) + ": the table holds more than 1 MB");
    EXPECT_EQ(lines.LineNumber(), line);
}

} // namespace
