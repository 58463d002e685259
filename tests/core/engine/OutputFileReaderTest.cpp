#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/engine/OutputFileReader.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h> // mkfifo
#endif

namespace {

const std::string Cases = std::string(KELTRA_TEST_DATA) + "/cases/";

// The reference file of `kind` in a case's expected results.
std::string Expected(const std::string& folder, const std::string& name, OutputKind kind) {
    return Cases + folder + "/expected/" + name + OutputExtension(kind);
}

// Every reference result reads without a problem, and the files of one run agree on their
// print numbers and column counts.
TEST(OutputFileReader, ReadsEveryReferenceResult) {
    const struct {
        const char* folder;
        const char* name;
        std::size_t layers, cells;
    } rows[] = {
        {"default-days", "DAYS", 1, 5}, {"annual-cycle", "ANNUAL", 1, 5}, {"airflow-layers", "WALL", 3, 15},
        {"classic", "CLASSIC", 2, 10},  {"wet-stop", "WET", 2, 6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.folder);
        const OutputTable te2 = ReadOutputFile(OutputKind::TE2, Expected(r.folder, r.name, OutputKind::TE2));
        ASSERT_TRUE(te2.Opened);
        EXPECT_TRUE(te2.Problems.empty()) << te2.Problems.front();
        EXPECT_EQ(te2.CellX.size(), r.cells);
        EXPECT_EQ(te2.Columns.size(), r.cells);
        EXPECT_EQ(te2.Time.size(), te2.Rows());
        ASSERT_GT(te2.Rows(), 1u);
        const struct {
            OutputKind kind;
            std::size_t columns;
        } files[] = {{OutputKind::MOI, r.layers},
                     {OutputKind::RH, r.layers},
                     {OutputKind::TEM, 3},
                     {OutputKind::BND, 6},
                     {OutputKind::GIA, r.layers + 3}};
        for (const auto& f : files) {
            SCOPED_TRACE(OutputExtension(f.kind));
            const OutputTable t = ReadOutputFile(f.kind, Expected(r.folder, r.name, f.kind));
            EXPECT_TRUE(t.Opened);
            EXPECT_TRUE(t.Problems.empty()) << t.Problems.front();
            EXPECT_EQ(t.Columns.size(), f.columns);
            EXPECT_EQ(t.Print, te2.Print);
        }
    }
}

TEST(OutputFileReader, ValuesOfTheDefaultCase) {
    const OutputTable te2 =
        ReadOutputFile(OutputKind::TE2, Expected("default-days", "DAYS", OutputKind::TE2));
    EXPECT_EQ(te2.CellX, (std::vector<double>{0.01, 0.03, 0.05, 0.07, 0.09}));
    ASSERT_EQ(te2.Rows(), 11u);
    EXPECT_EQ(te2.Print[1], 2);
    EXPECT_DOUBLE_EQ(te2.Time[1], 86400);
    EXPECT_DOUBLE_EQ(te2.Columns[0][0], 7.8776);
    EXPECT_DOUBLE_EQ(te2.Columns[4][1], 17.9419);
    EXPECT_DOUBLE_EQ(te2.Time[10], 864000);

    const OutputTable moi =
        ReadOutputFile(OutputKind::MOI, Expected("default-days", "DAYS", OutputKind::MOI));
    EXPECT_DOUBLE_EQ(moi.Columns[0][1], 0.4655);
    const OutputTable rh = ReadOutputFile(OutputKind::RH, Expected("default-days", "DAYS", OutputKind::RH));
    EXPECT_DOUBLE_EQ(rh.Columns[0][2], 50.7851);
    const OutputTable tem =
        ReadOutputFile(OutputKind::TEM, Expected("default-days", "DAYS", OutputKind::TEM));
    EXPECT_DOUBLE_EQ(tem.Columns[2][0], 23.8177);
    const OutputTable bnd =
        ReadOutputFile(OutputKind::BND, Expected("default-days", "DAYS", OutputKind::BND));
    EXPECT_DOUBLE_EQ(bnd.Columns[0][0], -10.4558);
    EXPECT_DOUBLE_EQ(bnd.Columns[4][1], 189.5206);
}

TEST(OutputFileReader, SpoiltFilesAreReadAsFarAsTheyGo) {
    const std::string te2Header =
        "\r\nN:\r\n2\r\nx(1..N): \r\n0.0100 0.0300 \r\nPrint, time (s), temperatures T(1..N):\r\n";
    const struct {
        const char* name;
        OutputKind kind;
        std::string bytes;
        std::size_t rows;
        const char* problem; // the first problem, "" for none
    } rows[] = {
        {"TE2 cut short in its last line", OutputKind::TE2,
         te2Header + "1        0   1.0000   2.0000\r\n2     3600   1.5000", 1,
         "R.TE2 line 8: 1 values where the file has 2"},
        {"TE2 without its header", OutputKind::TE2, "1        0   1.0000   2.0000\r\n", 0,
         "R.TE2 line 1: the cell count and positions (\"N:\") are missing"},
        {"TE2 with a position missing", OutputKind::TE2,
         "\r\nN:\r\n3\r\nx(1..N): \r\n0.0100 0.0300 \r\nPrint\r\n", 0,
         "R.TE2 line 5: 2 positions for 3 cells"},
        {"MOI with a word among the numbers", OutputKind::MOI,
         "\r\n1   0.2500  \r\n2   wet  \r\n3   0.2700  \r\n", 2, "R.MOI line 3: \"wet\" is not a number"},
        {"RH with a missing layer", OutputKind::RH, "1  25.0000  30.0000  \r\n2  26.0000  \r\n", 1,
         "R.RH line 2: 1 values where the file has 2"},
        {"BND with a pair cut off", OutputKind::BND, "1, -1.0000, 1,  20.0000, 1\r\n", 0,
         "R.BND line 1: expected pairs of print number and value"},
        {"BND whose print numbers disagree", OutputKind::BND, "1, -1.0000, 2,  20.0000\r\n", 0,
         "R.BND line 1: print numbers differ within the line"},
        {"a row wider than any result file", OutputKind::MOI,
         "1" +
             [] {
                 std::string values;
                 for (int i = 0; i < 101; ++i)
                     values += " 0.5";
                 return values;
             }() +
             "\r\n2 0.5\r\n",
         1, "R.MOI line 1: 101 values, more than a result file has"},
        {"an empty file", OutputKind::TEM, "", 0, ""},
        {"LF line ends", OutputKind::TEM, "\n1  23.8177   0.0000  23.8177\n", 1, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string name = std::string("R") + OutputExtension(r.kind);
        LineReader lines(name, r.bytes);
        const OutputTable t = ReadOutputLines(r.kind, lines);
        EXPECT_EQ(t.Rows(), r.rows);
        if (*r.problem) {
            ASSERT_FALSE(t.Problems.empty());
            EXPECT_EQ(t.Problems.front(), r.problem);
        } else {
            EXPECT_TRUE(t.Problems.empty());
        }
    }
}

TEST(OutputFileReader, AMissingFileIsNamed) {
    const OutputTable t = ReadOutputFile(OutputKind::MOI, "/nonexistent/NONE.MOI");
    EXPECT_FALSE(t.Opened);
    ASSERT_EQ(t.Problems.size(), 1u);
    EXPECT_EQ(t.Problems.front(), "/nonexistent/NONE.MOI cannot be opened (No such file or directory).");
}

#ifndef _WIN32 // FIFOs are a POSIX file type
// The results chart's files: a FIFO or a device in place of a result file is refused at once.
TEST(OutputFileReader, OnlyARegularFileIsRead) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("R.TE2").c_str(), 0600), 0);
    for (const std::string& path : {dir.File("R.TE2"), std::string("/dev/zero")}) {
        const OutputTable t = ReadOutputFile(OutputKind::TE2, path);
        EXPECT_FALSE(t.Opened);
        EXPECT_EQ(t.Problems,
                  std::vector<std::string>{path + " cannot be opened (it is not a regular file)."});
    }
}
#endif

// A file of more print-outs than a table holds keeps every second, fourth, ... print-out from
// the first, and says so; the values stay those of their print numbers.
TEST(OutputFileReader, AHugeFileKeepsEveryNthPrintOut) {
    const std::size_t rows = MaxTableValues / 2 * 5 + 3; // two values a row: five tables full
    std::string bytes;
    for (std::size_t p = 1; p <= rows; ++p)
        bytes += std::to_string(p) + " " + std::to_string(p % 1000) + " 1\r\n";
    LineReader lines("R.MOI", bytes);
    const OutputTable t = ReadOutputLines(OutputKind::MOI, lines);
    EXPECT_EQ(t.Stride, 8u);
    ASSERT_EQ(t.Rows(), (rows + 7) / 8);
    EXPECT_LE(t.Rows() * 2, MaxTableValues);
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        ASSERT_EQ(t.Print[r], std::int32_t(1 + 8 * r));
        ASSERT_EQ(t.Columns[0][r], double(t.Print[r] % 1000));
    }
    ASSERT_EQ(t.Problems.size(), 1u);
    EXPECT_EQ(t.Problems[0], "R.MOI holds " + std::to_string(rows) +
                                 " print-outs, more than can be shown: one in 8 is kept.");
}

} // namespace
