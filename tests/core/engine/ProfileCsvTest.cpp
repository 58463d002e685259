#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/Mesh.h"
#include "core/engine/OutputFileReader.h"
#include "core/engine/ProfileCsv.h"
#include "core/engine/RunLoop.h"
#include "core/text/LineReader.h"
#include "core/text/NumberText.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h> // mkfifo
#endif

namespace {

// The default case under the constant climate, a print-out every day for ten days, into `dir`;
// with `csv` the profiles are written with the six files as one set.
void RunDefault(const TempDir& dir, bool csv) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.Stoptime = 864000;
    s.Input.Printinterval = 86400;
    ScriptedPrompts prompts;
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", s.Input.OutputName, csv ? dir.File("PROFILES.csv") : "");
    s.Run.RunActive = true;
    ASSERT_EQ(RunSimulation(s, files, prompts, RunViews{}), RunOutcome::Completed);
    files.Close();
    EXPECT_FALSE(files.WriteFailed());
}

std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == ',') {
            out.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

TEST(ProfileCsv, RowsOfTheInitialState) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    const auto rows = ProfileCsvRows(s.Rules, s.Solver, 0);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "0,1,1,0.01,10.0000,0.0000,0.000000,0.0000");
    EXPECT_EQ(rows[4], "0,5,1,0.09,10.0000,0.0000,0.000000,0.0000");
}

// One row per cell at every print-out, the TE2 temperatures of the same print-out, and the
// six result files byte for byte those of a run without the profiles.
TEST(ProfileCsv, FollowsThePrintOutsAndLeavesTheResultFilesAlone) {
    TempDir plain, with;
    RunDefault(plain, false);
    RunDefault(with, true);
    for (int k = 0; k < OutputFileCount; ++k) {
        const std::string name = std::string("DEFAULT") + OutputExtension(static_cast<OutputKind>(k));
        EXPECT_EQ(plain.Read(name), with.Read(name)) << name;
    }

    const std::string bytes = with.Read("PROFILES.csv");
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), ProfileCsvHeader);
    std::vector<std::string> lines;
    LineReader reader("PROFILES.csv", bytes);
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    const OutputTable te2 = ReadOutputFile(OutputKind::TE2, with.File("DEFAULT.TE2"));
    ASSERT_EQ(te2.Rows(), 11u);
    ASSERT_EQ(lines.size(), 1 + 5 * te2.Rows());
    for (std::size_t p = 0; p < te2.Rows(); ++p)
        for (std::size_t k = 0; k < 5; ++k) {
            const auto f = Split(lines[1 + 5 * p + k]);
            ASSERT_EQ(f.size(), 8u);
            EXPECT_EQ(*ParseReal(f[0]), te2.Time[p]);
            EXPECT_EQ(f[1], std::to_string(k + 1));
            EXPECT_EQ(*ParseReal(f[3]), te2.CellX[k]);
            EXPECT_EQ(FormatFixed(*ParseReal(f[4]), 0, 4), FormatFixed(te2.Columns[k][p], 0, 4));
        }
}

TEST(ProfileCsv, AContinuedRunAppendsWithoutASecondHeader) {
    TempDir dir;
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", "W", dir.File("P.csv"));
    ASSERT_FALSE(files.OpenForAppend()); // missing: created with its header
    files.Close();
    ASSERT_FALSE(files.OpenForAppend());
    files.Close();
    EXPECT_EQ(dir.Read("P.csv"), std::string(ProfileCsvHeader) + "\r\n");
    ASSERT_FALSE(files.Create());
    files.Close();
    EXPECT_EQ(dir.Read("P.csv"), std::string(ProfileCsvHeader) + "\r\n");
    EXPECT_FALSE(files.WriteFailed());
    files.Assign(dir.Path().string() + "/", "W", dir.File("no/such/folder/P.csv"));
    const auto failed = files.Create();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Path, dir.File("no/such/folder/P.csv"));
    EXPECT_EQ(failed->Reason, "No such file or directory");
}

TEST(ProfileCsv, ReadsOneCellByNumberOrPosition) {
    TempDir dir;
    const std::string path =
        dir.Write("P.csv", std::string(ProfileCsvHeader) +
                               "\r\n0,1,1,0.01,5.0,80.0,1,1\r\n0,2,1,0.03,6.0,81.0,1,1\r\n"
                               "3600,1,1,0.01,5.5,82.0,1,1\r\n3600,2,1,0.03,6.5,83.0,1,1\r\n");
    const CellSeries byNumber = ReadProfileCsvCell(path, CellChoice{2, std::nullopt});
    EXPECT_TRUE(byNumber.Problems.empty());
    EXPECT_EQ(byNumber.Cell, 2);
    EXPECT_EQ(byNumber.Time, (std::vector<double>{0, 3600}));
    EXPECT_EQ(byNumber.T, (std::vector<double>{6.0, 6.5}));
    EXPECT_EQ(byNumber.RH, (std::vector<double>{81, 83}));
    const CellSeries byX = ReadProfileCsvCell(path, CellChoice{0, 0.012});
    EXPECT_EQ(byX.Cell, 1);
    EXPECT_DOUBLE_EQ(byX.X, 0.01);
    EXPECT_EQ(byX.RH, (std::vector<double>{80, 82}));
    EXPECT_EQ(ReadProfileCsvCell(path, CellChoice{7, std::nullopt}).Cell, 0);
}

TEST(ProfileCsv, BadRowsAreSkippedAndNamed) {
    const struct {
        const char* name;
        std::string bytes;
        std::size_t rows;
        const char* problem;
    } rows[] = {
        {"no RH column", "time [s],cell,T [C]\r\n0,1,5\r\n", 0,
         "P.csv line 1: the header lacks the column(s) rh"},
        {"a word for a number", "time,cell,T,RH\r\n0,1,5,80\r\n3600,1,warm,80\r\n7200,1,5,80\r\n", 2,
         "P.csv line 3: \"warm\" is not a number"},
        {"a row cut short", "time,cell,T,RH\r\n0,1,5,80\r\n3600,1\r\n", 1,
         "P.csv line 3: 2 values where the header has 4"},
        {"RH above 100 %", "time,cell,T,RH\r\n0,1,5,80\r\n3600,1,5,100.5\r\n", 1,
         "P.csv line 3: RH 100.5 % lies outside 0..100 %"},
        {"RH below 0", "time,cell,T,RH\r\n0,1,5,-1\r\n", 0, "P.csv line 2: RH -1 % lies outside 0..100 %"},
        // A cell number is a whole number of a cell a wall can have, never truncated: 1.9 is
        // not cell 1, and 3.3e48 does not fit an int.
        {"a fractional cell", "time,cell,T,RH\r\n0,1.9,5,80\r\n3600,1,5,80\r\n", 1,
         "P.csv line 2: \"1.9\" is not a cell number (a whole number from 1 to 100)"},
        {"a huge cell", "time,cell,T,RH\r\n0,3.3e48,5,80\r\n", 0,
         "P.csv line 2: \"3.3e48\" is not a cell number (a whole number from 1 to 100)"},
        {"cell 0", "time,cell,T,RH\r\n0,0,5,80\r\n", 0,
         "P.csv line 2: \"0\" is not a cell number (a whole number from 1 to 100)"},
        {"cell 101", "time,cell,T,RH\r\n0,101,5,80\r\n", 0,
         "P.csv line 2: \"101\" is not a cell number (a whole number from 1 to 100)"},
        {"cell 1.0 is cell 1", "time,cell,T,RH\r\n0,1.0,5,80\r\n0,2,5,80\r\n0,1e100,5,80\r\n", 1,
         "P.csv line 4: \"1e100\" is not a cell number (a whole number from 1 to 100)"},
        {"a NUL in a value", std::string("time,cell,T,RH\r\n0,1,5\0x,80\r\n", 28), 0,
         "P.csv line 2: \"5\\x00x\" is not a number"},
        {"an escape sequence in a value", "time,cell,T,RH\r\n0,1,\x1b]0;X\x07,80\r\n", 0,
         "P.csv line 2: \"\\x1B]0;X\\x07\" is not a number"},
        {"a line over the limit",
         "time,cell,T,RH\r\n0,1,5,80\r\n" + std::string(LineReader::DefaultMaxLine + 1, '9'), 1,
         "P.csv line 3: a line longer than 1048576 characters: the rest of the file is not read"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        const std::string path = dir.Write("P.csv", r.bytes);
        const CellSeries s = ReadProfileCsvCell(path, CellChoice{1, std::nullopt});
        EXPECT_EQ(s.Time.size(), r.rows);
        ASSERT_FALSE(s.Problems.empty());
        EXPECT_EQ(s.Problems.front(), dir.File("") + r.problem);
    }
}

#ifndef _WIN32 // FIFOs are a POSIX file type
// A FIFO, a device or a folder is refused at once, naming it and why.
TEST(ProfileCsv, OnlyARegularFileIsRead) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("P.csv").c_str(), 0600), 0);
    for (const std::string& path : {dir.File("P.csv"), std::string("/dev/zero")}) {
        const CellSeries s = ReadProfileCsvCell(path, CellChoice{1, std::nullopt});
        EXPECT_FALSE(s.Opened);
        EXPECT_EQ(s.Problems,
                  std::vector<std::string>{path + " cannot be opened (it is not a regular file)."});
    }
}
#endif

} // namespace
