#include <gtest/gtest.h>

#include "core/climate/ClimateFile.h"
#include "support/Fixtures.h"

namespace {

// A count line and `records` hourly records: time, Tout = -k, the other columns k, 2k, ..
std::string HourlyFile(int count, int records, const std::string& title = "") {
    std::string text = std::to_string(count) + title + "\r\n";
    for (int k = 1; k <= records; ++k) {
        text += std::to_string((k - 1) * 3600) + " " + std::to_string(-k);
        for (int col = 3; col <= 8; ++col)
            text += " " + std::to_string(k * col);
        text += "\r\n";
    }
    return text;
}

TEST(ClimateFile, RecordsTitleExtraColumnsAndSplitRecords) {
    ScriptedPrompts prompts;
    TClimateData c;
    const std::string text = "3 Hourly test climate, Ottawa\r\n"
                             "0 -5 20 0 0 0.003 0.008 10 extra 99\r\n"
                             "3600 -6.5 20.5 1e2\r\n 0 3.5E-3 0.008 -1.5\r\n"
                             "7200\t-7 21 0 0 0.0031 0.0079 0\r\n";
    EXPECT_EQ(ReadClimateText(text, c, prompts), ClimateReadResult::Read);
    EXPECT_EQ(c.Count, 3);
    EXPECT_EQ(c.Time[2], 3600.0f);
    EXPECT_EQ(c.Tout[1], -5.0f);
    EXPECT_EQ(c.dP[1], 10.0f); // "extra 99" is ignored with the rest of its line
    EXPECT_EQ(c.Time[2], 3600.0f);
    EXPECT_EQ(c.Iout[2], 100.0f);
    EXPECT_EQ(c.vout[2], 0.0035f);
    EXPECT_EQ(c.dP[2], -1.5f);
    EXPECT_EQ(c.Tout[3], -7.0f);
    EXPECT_EQ(c.vin[3], 0.0079f);
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST(ClimateFile, ShortFilesAndCtrlZReadAsZeros) {
    ScriptedPrompts prompts;
    TClimateData c;
    ReadClimateText(HourlyFile(5, 2), c, prompts);
    EXPECT_EQ(c.Count, 5);
    EXPECT_EQ(c.Tout[2], -2.0f);
    EXPECT_EQ(c.Time[3], 0.0f);
    EXPECT_EQ(c.Tout[5], 0.0f);

    ReadClimateText("2\r\n0 1 2 3 4 5 6 7\r\n3600 8\x1a 9 10 11 12 13 14\r\n", c, prompts);
    EXPECT_EQ(c.Tout[2], 8.0f);
    EXPECT_EQ(c.Tin[2], 0.0f);

    for (const char* empty : {"", "0\r\n", "0", "\x1a", "abc\r\n1 2 3 4 5 6 7 8\r\n", "-4\r\n"}) {
        SCOPED_TRACE(empty);
        c.Tout[1] = 42;
        ReadClimateText(empty, c, prompts);
        EXPECT_EQ(c.Count, 0);
        EXPECT_EQ(c.Tout[1], 42.0f); // no record changes
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST(ClimateFile, ValuesAreHeldAsFloats) {
    ScriptedPrompts prompts;
    TClimateData c;
    ReadClimateText("1\r\n31535899 0.1 -2.5e-3 1e39 -1e39 nan 1,5 1e999\r\n", c, prompts);
    EXPECT_EQ(c.Time[1], 31535900.0f); // the nearest 32-bit float
    EXPECT_EQ(c.Tout[1], 0.1f);
    EXPECT_EQ(c.Tin[1], -0.0025f);
    // Values no 32-bit float holds, and tokens that are no number, read as 0.
    for (float v : {c.Iout[1], c.Iin[1], c.vout[1], c.vin[1], c.dP[1]})
        EXPECT_EQ(v, 0.0f);
}

TEST(ClimateFile, Capacity) {
    ScriptedPrompts prompts;
    TClimateData c;
    EXPECT_EQ(ReadClimateText(HourlyFile(8762, 8762), c, prompts), ClimateReadResult::Read);
    EXPECT_EQ(c.Count, 8762);
    EXPECT_EQ(c.Tout[8762], -8762.0f);
    EXPECT_TRUE(prompts.Messages.empty());

    EXPECT_EQ(ReadClimateText(HourlyFile(8763, 8763), c, prompts), ClimateReadResult::TooLarge);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Too large climate file!"});
    EXPECT_EQ(prompts.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(c.Count, 8762); // only the records that fit were stored

    prompts.Messages.clear();
    EXPECT_EQ(ReadClimateText("2147483647\r\n", c, prompts), ClimateReadResult::TooLarge);
    EXPECT_EQ(c.Count, 8762);
}

TEST(ClimateFile, ShorterFileLeavesLaterEntriesUnread) {
    ScriptedPrompts prompts;
    TClimateData c;
    ReadClimateText(HourlyFile(8761, 8761, " one year"), c, prompts);
    EXPECT_EQ(c.Count, 8761);
    EXPECT_EQ(c.Time[8761], 31536000.0f);
    ReadClimateText(HourlyFile(100, 100), c, prompts);
    EXPECT_EQ(c.Count, 100);
    EXPECT_EQ(c.Tout[101], -101.0f);
}

TEST(ClimateFile, LoadFromTheProgramDirectory) {
    SessionCase k;
    k.Write("canada.cli", HourlyFile(3, 3));
#ifdef _WIN32 // names are case-insensitive here: the name asked for is found as it is spelled
    EXPECT_EQ(ClimateFilePath(LocateClimateFile(k.s.Rules, k.s.State, k.s.Input.ClimateFileName)),
              k.s.State.ProgramDirectory + "CANADA.CLI");
#else
    EXPECT_EQ(ClimateFilePath(LocateClimateFile(k.s.Rules, k.s.State, k.s.Input.ClimateFileName)),
              k.s.State.ProgramDirectory + "canada.cli");
#endif
    LoadClimateFile(LocateClimateFile(k.s.Rules, k.s.State, k.s.Input.ClimateFileName), k.s.Climate,
                    k.s.State, k.prompts);
    EXPECT_EQ(k.s.Climate.Count, 3);
    EXPECT_FALSE(k.s.State.RunInputError);

    k.Write("BIG.CLI", "9000\r\n");
    k.s.Input.ClimateFileName = "BIG.CLI";
    LoadClimateFile(LocateClimateFile(k.s.Rules, k.s.State, k.s.Input.ClimateFileName), k.s.Climate,
                    k.s.State, k.prompts);
    EXPECT_TRUE(k.s.State.RunInputError);

    k.s.State.RunInputError = false;
    k.s.Input.ClimateFileName = "MISSING.CLI";
    LoadClimateFile(LocateClimateFile(k.s.Rules, k.s.State, k.s.Input.ClimateFileName), k.s.Climate,
                    k.s.State, k.prompts);
    EXPECT_EQ(k.s.Climate.Count, 0);
    EXPECT_FALSE(k.s.State.RunInputError);
    EXPECT_EQ(ClimateMissingMessage(LocateClimateFile(k.s.Rules, k.s.State, k.s.Input.ClimateFileName)),
              "Climate file " + k.s.State.ProgramDirectory + "MISSING.CLI does not exist!");

    SessionCase classic(OstrumRules());
    classic.s.Input.ClimateFileName = "MISSING.CLI";
    // The classic edition looks in the session's working folder and names the bare file.
    classic.s.State.InputFolder = classic.s.State.OutputFolder = classic.dir.Path().string() + "/work/";
    EXPECT_EQ(
        ClimateFilePath(LocateClimateFile(classic.s.Rules, classic.s.State, classic.s.Input.ClimateFileName)),
        classic.s.State.InputFolder + "MISSING.CLI");
    EXPECT_EQ(ClimateMissingMessage(
                  LocateClimateFile(classic.s.Rules, classic.s.State, classic.s.Input.ClimateFileName)),
              "Climate file MISSING.CLI does not exist!");
}

TEST(ClimateFile, WhatCannotBeReadSaysWhy) {
    // A device would never end: it is refused at once, with the reason.
    SessionCase k;
    std::string reason;
    EXPECT_EQ(ReadClimateFile("/dev/zero", k.s.Climate, k.prompts, &reason), ClimateReadResult::NotOpened);
    EXPECT_EQ(reason, "it is not a regular file");
    EXPECT_EQ(ReadClimateFile(k.s.State.ProgramDirectory, k.s.Climate, k.prompts, &reason),
              ClimateReadResult::NotOpened);
    EXPECT_EQ(reason, "it is a folder, not a file");
    EXPECT_EQ(k.s.Climate.Count, 0);
}

} // namespace
