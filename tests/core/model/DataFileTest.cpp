#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/DataFile.h"
#include "support/Fixtures.h"

namespace {

// The default file with line `number` (1-based) replaced; an empty replacement drops the line.
std::string WithLine(const std::string& file, int number, const std::string& replacement) {
    std::string out;
    std::size_t pos = 0;
    for (int line = 1; pos < file.size(); ++line) {
        const std::size_t end = file.find("\r\n", pos) + 2;
        if (line != number)
            out += file.substr(pos, end - pos);
        else if (!replacement.empty())
            out += replacement + "\r\n";
        pos = end;
    }
    return out;
}

// The first `lines` lines of a file.
std::string FirstLines(const std::string& file, int lines) {
    std::size_t pos = 0;
    for (int i = 0; i < lines; ++i)
        pos = file.find("\r\n", pos) + 2;
    return file.substr(0, pos);
}

int LineCount(const std::string& text) {
    int n = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2))
        ++n;
    return n;
}

// A keltra session that opens `bytes` as Open does (SetDefaults, then the file).
struct OpenCase : SessionCase {
    explicit OpenCase(EditionRules rules = KeltraRules()) : SessionCase(std::move(rules)) {
        Write("CANADA.CLI", "1\r\n0 0 0 0 0 0 0 0\r\n");
    }
    ReadResult Open(const std::string& bytes) {
        if (s.Rules.SetDefaultsBeforeOpen) SetDefaults(s.Input, s.State, s.Rules);
        return ReadInputDataFile(s.Input, s.State, s.Rules, Write("CASE.DAT", bytes), prompts);
    }
};

TEST(DataFile, DefaultDataSetWritesTheExampleAndReadsBackExactly) {
    OpenCase c;
    EXPECT_EQ(InputDataFileText(c.s.Input, c.s.Rules), DefaultDataFile());
    EXPECT_EQ(LineCount(DefaultDataFile()), 26);

    const std::string path = c.dir.File("DEFAULT.DAT");
    ASSERT_TRUE(WriteInputDataFile(c.s.Input, c.s.Rules, path).Saved);
    EXPECT_EQ(c.dir.Read("DEFAULT.DAT"), DefaultDataFile());

    const TInputData before = c.s.Input;
    c.s.Input.Layer[1].Lambda = 99;
    c.s.Input.NumLayers = 4;
    EXPECT_EQ(ReadInputDataFile(c.s.Input, c.s.State, c.s.Rules, path, c.prompts), ReadResult::Read);
    EXPECT_TRUE(c.prompts.Messages.empty());
    const TInputData& after = c.s.Input;
    EXPECT_EQ(after.NumLayers, 1);
    EXPECT_EQ(after.Layer[1].Lambda, before.Layer[1].Lambda);
    EXPECT_EQ(after.FilmLambdaIn, before.FilmLambdaIn);
    EXPECT_EQ(after.FilmDvOut, before.FilmDvOut);
    EXPECT_EQ(after.MoistureSupply, 0.004);
    EXPECT_FALSE(after.UseFixedMoistureSupply);
    EXPECT_EQ(InputDataFileText(after, c.s.Rules), DefaultDataFile());
}

TEST(DataFile, ManyLayersRoundTrip) {
    OpenCase c;
    TInputData& in = c.s.Input;
    in.NumLayers = 3;
    in.Layer[2].Length = 0.0125;
    in.Layer[2].Cells = 12;
    in.Layer[3].Tstart = -30;
    in.Layer[3].Dv = 1.0 / 3 * 1e-6; // more digits than the file keeps
    in.Layer[1].MaterialName.Text = "Mineral wool";
    in.Layer[2].MaterialName = {4, "Gypsum board"};
    in.UseAnnualCyclicClimate = true;
    in.UseFixedMoistureSupply = true;
    in.MoistureSupply = 0.0025;
    in.OutputName = "WALL1";
    const std::string text = InputDataFileText(in, c.s.Rules);
    EXPECT_NE(text.find("\r\n 1.00000000000000E-0001  1.25000000000000E-0002  1.00000000000000E-0001\r\n"
                        "5 12 5\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n1\r\n 2.50000000000000E-0003\r\nMineral wool\r\nGypsum board\r\nnone\r\n"),
              std::string::npos);

    ASSERT_EQ(c.Open(text), ReadResult::Read);
    EXPECT_EQ(c.s.Input.NumLayers, 3);
    EXPECT_EQ(c.s.Input.Layer[2].Cells, 12);
    EXPECT_EQ(c.s.Input.Layer[3].Dv, 3.33333333333333e-7);
    EXPECT_EQ(c.s.Input.Layer[2].MaterialName.Text, "Gypsum board");
    EXPECT_EQ(c.s.Input.Layer[2].MaterialName.MaterialIndex, -1); // the index is not stored
    EXPECT_TRUE(c.s.Input.UseAnnualCyclicClimate);
    EXPECT_TRUE(c.s.Input.UseFixedMoistureSupply);
    EXPECT_EQ(c.s.Input.MoistureSupply, 0.0025);
    EXPECT_EQ(c.s.Input.OutputName, "WALL1");
    EXPECT_EQ(InputDataFileText(c.s.Input, c.s.Rules), text);
}

TEST(DataFile, FreeFormatRows) {
    OpenCase c;
    // Lengths spread over two lines, cells with one value too many, a row of two values
    // written as two lines, any three numbers after the reference temperature.
    const std::string file = "WALL\r\n2.0\r\nCANADA.CLI\r\n0\r\n6048000 s\r\n0\r\n604800\r\n2 layers\r\n"
                             "0.2\r\n   0.3\r\n"
                             "7 8 9\r\n"
                             "1\r\n2 3\r\n"
                             "1e6 2e6\r\n10 11\r\n1e-5 2e-5\r\n50 60\r\n0.5 0.6\r\n1 1.1\r\n0\t0.25\r\n"
                             "0.001 0.002\r\n0.025 0.0077\r\n1.6e-5 2.7e-6\r\n"
                             "20 -7 1e300 abc\r\n"
                             "0.8 0.001 1e10\r\n"
                             "1\r\n"
                             "-1 (no moisture supply)\r\n"
                             "Brick\r\nConcrete\n";
    ASSERT_EQ(c.Open(file), ReadResult::Read);
    const TInputData& in = c.s.Input;
    EXPECT_EQ(in.NumLayers, 2);
    EXPECT_EQ(in.Stoptime, 6048000);
    EXPECT_EQ(in.Layer[1].Length, 0.2);
    EXPECT_EQ(in.Layer[2].Length, 0.3);
    EXPECT_EQ(in.Layer[1].Cells, 7);
    EXPECT_EQ(in.Layer[2].Cells, 8);
    EXPECT_EQ(in.Layer[1].Lambda, 1);
    EXPECT_EQ(in.Layer[2].Lambda, 2);
    EXPECT_EQ(in.Layer[1].Capacity, 1e6); // "3" after the lambdas is skipped with their line
    EXPECT_EQ(in.Layer[2].Tstart, 11);
    EXPECT_EQ(in.Layer[2].Wstart, 0.25);
    EXPECT_EQ(in.FilmThicknessIn, 0.002);
    EXPECT_EQ(in.FilmDvIn, 2.7e-6);
    EXPECT_EQ(in.ReferenceTemperature, 20);
    EXPECT_EQ(in.SunAbsorptionOut, 0.8);
    EXPECT_EQ(in.AirFlowResistance, 1e10);
    EXPECT_TRUE(in.UseAnnualCyclicClimate);
    EXPECT_FALSE(in.UseFixedMoistureSupply);
    EXPECT_EQ(in.Layer[1].MaterialName.Text, "Brick");
    EXPECT_EQ(in.Layer[2].MaterialName.Text, "Concrete");
}

TEST(DataFile, AnnualFlagAndMoistureSupplyLines) {
    const std::string full = DefaultDataFile();
    const struct {
        const char* name;
        std::string file;
        bool annual, fixed;
        double supply;
    } rows[] = {
        {"defaults", full, false, false, 0.004},
        {"line 24 is 1", WithLine(full, 24, "1"), true, false, 0.004},
        {"line 24 is 2", WithLine(full, 24, "2"), false, false, 0.004},
        {"ends after line 24", FirstLines(full, 24), false, false, 0.004},
        {"one empty line after line 24", FirstLines(full, 24) + "\r\n", false, true, 0},
        {"supply 0", WithLine(full, 25, "0"), false, true, 0},
        {"supply 5 g/m3", WithLine(full, 25, " 5.00000000000000E-0003"), false, true, 0.005},
        {"negative supply", WithLine(full, 25, "-0.5"), false, false, 0.004},
        {"supply not a number", WithLine(full, 25, "nan"), false, true, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        OpenCase c;
        c.s.Input.MoistureSupply = 0.02; // Open's SetDefaults restores 0.004 first
        ASSERT_EQ(c.Open(r.file), ReadResult::Read);
        EXPECT_EQ(c.s.Input.UseAnnualCyclicClimate, r.annual);
        EXPECT_EQ(c.s.Input.UseFixedMoistureSupply, r.fixed);
        EXPECT_EQ(c.s.Input.MoistureSupply, r.supply);
        EXPECT_EQ(c.s.Input.Layer[1].MaterialName.Text, "none");
    }
}

TEST(DataFile, MaterialNameLines) {
    const std::string sixty = "ABCDEFGHIJ" + std::string(40, 'x') + "0123456789";
    const struct {
        const char* name;
        const std::string line;
        const std::string stored;
    } rows[] = {
        {"plain", "Mineral wool", "Mineral wool"},
        {"blanks trimmed", "  \tWood fibre  ", "Wood fibre"},
        {"60 characters", sixty, sixty.substr(0, 50)},
        {"50th character blank", std::string(45, 'y') + "     zzz", std::string(45, 'y')},
        {"blanks only", "     ", "none"},
        {"empty", "", "none"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        OpenCase c;
        ASSERT_EQ(c.Open(FirstLines(DefaultDataFile(), 25) + r.line + "\r\n"), ReadResult::Read);
        EXPECT_EQ(c.s.Input.Layer[1].MaterialName.Text, r.stored);
    }
}

TEST(DataFile, LayerCounts) {
    const struct {
        const char* name;
        const char* count;
        ReadResult result;
        const char* message;
    } rows[] = {
        {"20 layers", "20", ReadResult::Read, nullptr},
        {"21 layers", "21", ReadResult::TooManyLayers, "Too many layers!"},
        {"huge", "2147483647", ReadResult::TooManyLayers, "Too many layers!"},
        {"no layer", "0", ReadResult::BadLayerCount, "Too few layers! The number of layers must be 1 to 20."},
        {"negative", "-5", ReadResult::BadLayerCount,
         "Too few layers! The number of layers must be 1 to 20."},
        {"not a number", "x", ReadResult::BadLayerCount,
         "Too few layers! The number of layers must be 1 to 20."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        OpenCase c;
        TInputData twenty = c.s.Input;
        twenty.OutputName = "OTHER";
        twenty.NumLayers = 20;
        for (int j = 1; j <= 20; ++j)
            twenty.Layer[j].Cells = 3;
        const std::string file = WithLine(InputDataFileText(twenty, c.s.Rules), 8, r.count);
        EXPECT_EQ(c.Open(file), r.result);
        if (r.message == nullptr) {
            EXPECT_TRUE(c.prompts.Messages.empty());
            EXPECT_EQ(c.s.Input.NumLayers, 20);
            EXPECT_EQ(c.s.Input.Layer[20].Cells, 3);
            EXPECT_EQ(c.s.Input.OutputName, "OTHER");
            continue;
        }
        ASSERT_EQ(c.prompts.Messages.size(), 1u);
        EXPECT_EQ(c.prompts.Messages[0].Text, r.message);
        EXPECT_EQ(c.prompts.Messages[0].Kind, MsgKind::Information);
        // Nothing of the refused file is kept: the default data set.
        EXPECT_EQ(InputDataFileText(c.s.Input, c.s.Rules), DefaultDataFile());
    }
}

TEST(DataFile, HostileValuesAndNames) {
    OpenCase c;
    std::string file = DefaultDataFile();
    file = WithLine(file, 1, "../../etc/DEFAULT");
    file = WithLine(file, 3, "C:\\KELTRA\\canada.cli"); // found ignoring case, no message
    file = WithLine(file, 4, "nan");
    file = WithLine(file, 5, "inf");
    file = WithLine(file, 6, "1e999");
    file = WithLine(file, 7, "-1e999");
    file = WithLine(file, 11, "1.2.3");
    ASSERT_EQ(c.Open(file), ReadResult::Read);
    EXPECT_TRUE(c.prompts.Messages.empty());
    const TInputData& in = c.s.Input;
    EXPECT_EQ(in.OutputName, "DEFAULT");
    EXPECT_EQ(in.ClimateFileName, "canada.cli");
    EXPECT_EQ(in.Starttime, 0);
    EXPECT_EQ(in.Stoptime, 0);
    EXPECT_EQ(in.Startprinttime, 0);
    EXPECT_EQ(in.Printinterval, 0);
    EXPECT_EQ(in.Layer[1].Lambda, 0);
}

TEST(DataFile, NamesLoseControlCharactersAndNeverEndUpEmpty) {
    // A NUL would cut every output path short at the data file's own name.
    const struct {
        const char* name;
        std::string line1, line3;
        const char *output, *climate;
    } rows[] = {
        {"NUL after the name", std::string("WALL.DAT\0", 9), "CANADA.CLI", "WALL.DAT", "CANADA.CLI"},
        {"terminal escape", "\x1b]0;TITLE\x07WALL",
         "\x7f"
         "CANADA.CLI\t",
         "]0;TITLEWALL", "CANADA.CLI"},
        {"nothing but controls", "\x01\x02", std::string("\0", 1), "DEFAULT", "CANADA.CLI"},
        {"dot names", "..", "sub/.\x01.", "DEFAULT", "CANADA.CLI"},
        {"empty lines", "", "", "DEFAULT", "CANADA.CLI"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OpenCase c;
        std::string file = DefaultDataFile();
        file = WithLine(file, 3, "X");
        const std::size_t line2 = file.find("\r\n") + 2;
        const std::size_t line3 = file.find("\r\n", line2) + 2;
        const std::size_t line4 = file.find("\r\n", line3) + 2;
        file =
            row.line1 + "\r\n" + file.substr(line2, line3 - line2) + row.line3 + "\r\n" + file.substr(line4);
        ASSERT_EQ(c.Open(file), ReadResult::Read);
        EXPECT_EQ(c.s.Input.OutputName, row.output);
        EXPECT_EQ(c.s.Input.ClimateFileName, row.climate);
    }
}

TEST(DataFile, LongTextLinesCostOnlyTheirLimit) {
    // An 8 MB version line is skipped without being held; the file reads as before.
    OpenCase c;
    ASSERT_EQ(c.Open(WithLine(DefaultDataFile(), 2, std::string(8 << 20, '2'))), ReadResult::Read);
    EXPECT_EQ(InputDataFileText(c.s.Input, c.s.Rules), DefaultDataFile());
    ASSERT_EQ(c.Open(WithLine(DefaultDataFile(), 1, std::string(5000, 'W'))), ReadResult::Read);
    EXPECT_EQ(c.s.Input.OutputName, std::string(4096, 'W'));
}

TEST(DataFile, MissingClimateFileIsReportedAndReadingGoesOn) {
    OpenCase c;
    ASSERT_EQ(c.Open(WithLine(DefaultDataFile(), 3, "MISSING.CLI")), ReadResult::Read);
    EXPECT_EQ(c.prompts.Texts(), std::vector<std::string>{"Climate file " + c.s.State.ProgramDirectory +
                                                          "MISSING.CLI does not exist!"});
    EXPECT_EQ(c.s.Input.ClimateFileName, "MISSING.CLI");
    EXPECT_EQ(c.s.Input.Stoptime, 6048000);
}

TEST(DataFile, FileThatCannotBeOpenedChangesNothing) {
    OpenCase c;
    c.s.Input.Layer[1].Lambda = 1.5;
    EXPECT_EQ(ReadInputDataFile(c.s.Input, c.s.State, c.s.Rules, c.dir.File("none.dat"), c.prompts),
              ReadResult::NotOpened);
    EXPECT_EQ(c.s.Input.Layer[1].Lambda, 1.5);
    EXPECT_TRUE(c.prompts.Messages.empty());
}

TEST(DataFile, ClassicFilesBothWays) {
    OpenCase classic(OstrumRules());
    classic.s.Input.SunAbsorptionOut = 0.8;
    classic.s.Input.NumLayers = 2;
    const std::string classicText = InputDataFileText(classic.s.Input, classic.s.Rules);
    EXPECT_EQ(LineCount(classicText), 25);
    EXPECT_EQ(classicText.substr(0, 23), "DEFAULT\r\nVersion 2.00\r\n");
    EXPECT_NE(
        classicText.find("\r\n 8.00000011920929E-0001  1.00000000000000E+0000  1.00000000000000E+0010\r\n"),
        std::string::npos);
    EXPECT_EQ(classicText.substr(classicText.size() - 25), "-1 (no moisture supply)\r\n");

    // keltra reads a classic file and names every layer "none".
    OpenCase keltra;
    keltra.s.Input.Layer[2].MaterialName.Text = "Brick";
    ASSERT_EQ(keltra.Open(classicText), ReadResult::Read);
    EXPECT_EQ(keltra.s.Input.NumLayers, 2);
    EXPECT_EQ(keltra.s.Input.Layer[1].MaterialName.Text, "none");
    EXPECT_EQ(keltra.s.Input.Layer[2].MaterialName.Text, "none");
    EXPECT_EQ(keltra.s.Input.Layer[1].Capacity, 16800);
    EXPECT_EQ(keltra.s.Input.SunAbsorptionOut, static_cast<double>(0.8f));

    // The classic edition reads a keltra file, ignores its names and holds 32-bit absorption factors.
    OpenCase back(OstrumRules());
    ASSERT_EQ(back.Open(DefaultDataFile()), ReadResult::Read);
    EXPECT_EQ(back.s.Input.SunAbsorptionOut, static_cast<double>(0.8f));
    EXPECT_EQ(back.s.Input.SunAbsorptionIn, static_cast<double>(0.001f));
    EXPECT_EQ(back.s.Input.FilmLambdaOut, 0.025);
    EXPECT_EQ(back.s.Input.Layer[1].Capacity, 1000000);
}

TEST(DataFile, ClassicOpenKeepsWhatAShortFileLacks) {
    OpenCase c(OstrumRules());
    c.s.Input.MoistureSupply = 0.007; // the data set open before; Open runs no SetDefaults
    c.s.Input.UseFixedMoistureSupply = true;
    ASSERT_EQ(c.Open(FirstLines(DefaultDataFile(), 24)), ReadResult::Read);
    EXPECT_FALSE(c.s.Input.UseFixedMoistureSupply);
    EXPECT_EQ(c.s.Input.MoistureSupply, 0.007);
}

TEST(DataFile, ClassicLooksForTheClimateFileByItsBareName) {
    OpenCase c(OstrumRules());
    // CANADA.CLI lies in the program directory, not in the working directory.
    const std::string missing = "KELTRA-NO-SUCH-CLIMATE.CLI";
    ASSERT_EQ(c.Open(WithLine(DefaultDataFile(), 3, missing)), ReadResult::Read);
    EXPECT_EQ(c.prompts.Texts(), std::vector<std::string>{"Climate file " + missing + " does not exist!"});
}

TEST(DataFile, SaveReplacesTheFileOrLeavesItAlone) {
    OpenCase c;
    const std::string path = c.Write("WALL.DAT", "old contents");
    ASSERT_TRUE(WriteInputDataFile(c.s.Input, c.s.Rules, path).Saved);
    EXPECT_EQ(c.dir.Read("WALL.DAT"), DefaultDataFile());

    // A save that cannot complete reports it, keeps what was there and leaves no temporary file.
    std::filesystem::create_directory(c.dir.Path() / "FOLDER.DAT");
    EXPECT_FALSE(WriteInputDataFile(c.s.Input, c.s.Rules, c.dir.File("FOLDER.DAT")).Saved);
    EXPECT_TRUE(std::filesystem::is_directory(c.dir.Path() / "FOLDER.DAT"));
    EXPECT_FALSE(WriteInputDataFile(c.s.Input, c.s.Rules, c.dir.File("no-such-folder/WALL.DAT")).Saved);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(c.dir.Path()))
        ++files;
    EXPECT_EQ(files, 3); // CANADA.CLI, WALL.DAT, FOLDER.DAT
}

} // namespace
