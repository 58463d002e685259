// The EPW to climate file conversion: physics against hand-computed values, the sun against a
// published ephemeris, the EPW error messages, and the written file read back by the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Conversion.h"
#include "Epw.h"
#include "Solar.h"
#include "Summary.h"
#include "core/climate/ClimateFile.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/EditionRules.h"
#include "core/session/SafeSave.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// Saturation on the program's curve, by hand: p = 288.68 (1.098 + T/100)^8.02 Pa above 0 C,
// p = 4.689 (1.486 + T/100)^12.3 Pa below, v = p / (461.4 (T + 273.2)).
constexpr double Vsat20 = 0.0172837579;
constexpr double Vsat0 = 0.0048471804;
constexpr double VsatMinus10 = 0.0021399543;

TEST(ClimateConversion, VapourContentsFromHumidityAndDewPoint) {
    const struct {
        const char* name;
        double value, expected;
    } rows[] = {
        {"20 C, 50 %", VapourContentFromRH(20, 50), 0.5 * Vsat20},
        {"0 C, 80 %", VapourContentFromRH(0, 80), 0.8 * Vsat0},
        {"-10 C, 80 % (ice branch)", VapourContentFromRH(-10, 80), 0.8 * VsatMinus10},
        {"Ottawa 1 Jan 1:00, 2.6 C, 89 %", VapourContentFromRH(2.6, 89), 0.0051556172},
        {"110 % counts as saturated", VapourContentFromRH(20, 110), Vsat20},
        // p = psat(10 C) held by air at 20 C: vsat(10) x 283.2 / 293.2.
        {"20 C, dew point 10 C", VapourContentFromDewPoint(20, 10), 0.0090865458},
        {"0 C, dew point -3 C (ice branch)", VapourContentFromDewPoint(0, -3), 0.0037792608},
        {"dew point above the air temperature", VapourContentFromDewPoint(10, 12), 0.0094073984},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(r.value, r.expected, 1e-9);
    }
}

TEST(ClimateConversion, IndoorClimateModels) {
    const struct {
        const char* name;
        double dailyMean;
        bool high;
        double tin, rh;
    } en15026[] = {
        {"cold day", -15, false, 20, 30},    {"-10 C", -10, false, 20, 30},
        {"0 C", 0, false, 20, 40},           {"10 C", 10, false, 20, 50},
        {"15 C", 15, false, 22.5, 55},       {"20 C", 20, false, 25, 60},
        {"hot day", 28, false, 25, 60},      {"high load, cold", -12, true, 20, 40},
        {"high load, 5 C", 5, true, 20, 55}, {"high load, hot", 25, true, 25, 70},
    };
    for (const auto& r : en15026) {
        SCOPED_TRACE(r.name);
        EXPECT_DOUBLE_EQ(EN15026IndoorTemperature(r.dailyMean), r.tin);
        EXPECT_DOUBLE_EQ(EN15026IndoorRH(r.dailyMean, r.high), r.rh);
    }
    const struct {
        const char* name;
        int cls;
        double monthlyMean, excess;
    } iso13788[] = {
        {"class 1 below 0 C", 1, -5, 0.002}, {"class 3 at 0 C", 3, 0, 0.006},
        {"class 5 at 10 C", 5, 10, 0.005},   {"class 2 at 15 C", 2, 15, 0.001},
        {"class 4 at 20 C", 4, 20, 0},       {"class 3 above 20 C", 3, 25, 0},
    };
    for (const auto& r : iso13788) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(ISO13788VapourExcess(r.cls, r.monthlyMean), r.excess, 1e-15);
    }
}

TEST(ClimateConversion, StackEffectFromTheTwoAirDensities) {
    // 0 C at 80 % outdoors, 20 C at 40 % indoors, 100 000 Pa: rho = (p - pv)/(287.05 T) + v gives
    // 1.2730295 and 1.1841732 kg/m3; 10 m above the neutral plane dP = 9.81 x 10 x (1.1841732 -
    // 1.2730295) = -8.7168 Pa, air pushed out.
    const double out = MoistAirDensity(0, 0.8 * Vsat0, 100000);
    const double in = MoistAirDensity(20, 0.4 * Vsat20, 100000);
    EXPECT_NEAR(out, 1.2730295, 1e-7);
    EXPECT_NEAR(in, 1.1841732, 1e-7);
    EXPECT_NEAR(StackPressureDifference(10, out, in), -8.7168045, 1e-6);
    EXPECT_NEAR(StackPressureDifference(-10, out, in), 8.7168045, 1e-6);
    EXPECT_NEAR(StandardPressure(114.9), 99952.28, 0.01);
}

TEST(ClimateConversion, SunPositionMatchesPublishedEphemeris) {
    // The worked example of the NREL solar position algorithm (Reda and Andreas, 2004):
    // 17 October 2003, 12:30:30 local standard time (UTC-7), 39.742476 N, 105.1786 W:
    // zenith 50.11162 deg, which includes 0.0163 deg of refraction (820 mbar, 11 C) that is left
    // out here, and azimuth 194.34024 deg.
    const SunPosition sun = SolarPosition(2003, 10, 17, 12.508333 + 7, 39.742476, -105.1786);
    EXPECT_NEAR(sun.Zenith, 50.11162 + 0.0163, 0.005);
    EXPECT_NEAR(sun.Azimuth, 194.34024, 0.005);
    // At the June solstice the sun stands overhead on the tropic at true noon (12:02 UTC at 0 deg).
    const SunPosition tropic = SolarPosition(2011, 6, 21, 12.03, 23.44, 0);
    EXPECT_LT(tropic.Zenith, 0.2);
}

TEST(ClimateConversion, RadiationOnTheSurface) {
    const SunPosition sun{60, 180}; // 30 deg above the southern horizon
    const struct {
        const char* name;
        double tilt, azimuth, expected;
    } rows[] = {
        // beam 800 sin 60 + sky 100/2 + ground 0.2 (800 cos 60 + 100)/2
        {"vertical, south", 90, 180, 692.820323 + 50 + 50},
        {"vertical, north: sky and ground only", 90, 0, 100},
        {"vertical, west: beam grazing", 90, 270, 100},
        {"horizontal: global", 0, 180, 500},
        {"tilted 60 deg south: beam at normal incidence", 60, 180, 800 + 75 + 25},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(SurfaceRadiation(sun, 800, 100, 0.2, r.tilt, r.azimuth), r.expected, 1e-6);
    }
    // The sun below the horizon gives no beam, whatever the hour's direct value.
    EXPECT_NEAR(SurfaceRadiation(SunPosition{95, 180}, 50, 20, 0.2, 90, 180), 10 + 0.2 * 20 / 2, 1e-9);
}

TEST(ClimateConversion, EpwErrorsNameTheLineAndField) {
    const struct {
        const char* file;
        const char* error;
    } rows[] = {
        {"truncated.epw", "line 12: the file ends after 3 of 8760 hourly rows"},
        {"bad-number.epw", "line 10, field 7 (dry bulb temperature): \"2.6x\" is not a number"},
        {"missing-radiation.epw", "line 9, field 15 (direct normal radiation): missing value (9999)"},
        {"out-of-order.epw",
         "line 11, fields 2-4 (month, day, hour): 1/1 hour 4 where 1/1 hour 3 was expected"},
        {"no-humidity.epw",
         "line 9, field 9 (relative humidity): missing value (999) and no dew point in field 8"},
        {"short-row.epw", "line 9, field 15 (direct normal radiation): missing (the line has 10 fields)"},
        {"sub-hourly.epw", "line 8, field 3 (records per hour): 4; only hourly files (1) can be converted"},
        {"not-epw.epw", "line 1: not an EPW file (it does not begin with LOCATION)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        const std::string path = std::string(KELTRA_TEST_DATA) + "/epw/" + r.file;
        EpwData data;
        std::string error;
        EXPECT_FALSE(ReadEpwFile(path, data, error));
        EXPECT_EQ(error, path + ": " + r.error);
    }
    EpwData data;
    std::string error;
    EXPECT_FALSE(ReadEpwFile(std::string(KELTRA_TEST_DATA) + "/epw/none.epw", data, error));
    EXPECT_EQ(error,
              "cannot read " + std::string(KELTRA_TEST_DATA) + "/epw/none.epw (No such file or directory)");
}

TEST(ClimateConversion, HostileWeatherFilesAreRefusedAtOnce) {
    // Read line by line: what cannot be an EPW file is refused at its first line, and a folder
    // or a device is never read at all.
    TempDir dir;
    const struct {
        const char* name;
        std::string path;
        std::string error;
    } rows[] = {
        {"newlines", dir.Write("newlines.epw", std::string(8 << 20, '\n')),
         "line 1: not an EPW file (it does not begin with LOCATION)"},
        {"long line", dir.Write("long.epw", "LOCATION" + std::string(8 << 20, ',') + "\n"),
         "line 1: longer than 10000 characters; not an EPW file"},
        {"long header",
         dir.Write("header.epw", "LOCATION,A,B,C,D,1,45,-75,-5,100\n" + std::string(10001, 'x')),
         "line 2: longer than 10000 characters; not an EPW file"},
        {"line at the limit",
         dir.Write("limit.epw", "LOCATION,A,B,C,D,1,45,-75,-5,100\r\n" + std::string(10000, 'x') + "\r\n"),
         "line 3: the DATA PERIODS header line is missing"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EpwData data;
        std::string error;
        EXPECT_FALSE(ReadEpwFile(r.path, data, error));
        EXPECT_EQ(error, r.path + ": " + r.error);
    }
    EpwData data;
    std::string error;
    EXPECT_FALSE(ReadEpwFile(dir.Path().string(), data, error));
    EXPECT_EQ(error, "cannot read " + dir.Path().string() + " (it is a folder, not a file)");
    EXPECT_FALSE(ReadEpwFile("/dev/zero", data, error));
    EXPECT_EQ(error, "cannot read /dev/zero (it is not a regular file)");
    EXPECT_FALSE(
        ReadEpw("LOCATION,A,B,C,D,1,45,-75,-5,100\r\n" + std::string(10001, 'x') + "\r\n", data, error));
    EXPECT_EQ(error, "line 2: longer than 10000 characters; not an EPW file");
}

// A whole EPW year: 0 C, 80 %, dew point -3 C, 100 000 Pa and no sun, with a few rows changed.
struct SyntheticYear {
    struct Change {
        int Month, Day, Hour;
        std::string DryBulb, DewPoint, RH, Direct, Diffuse;
    };
    std::vector<Change> Changes;
    bool Leap = false;

    std::string Text() const {
        std::string t = "LOCATION,Testville,ON,CAN,Fixture,000001,45.317,-75.667,-5.0,114.9\r\n"
                        "DESIGN CONDITIONS,0\r\nTYPICAL/EXTREME PERIODS,0\r\nGROUND TEMPERATURES,0\r\n"
                        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\r\nCOMMENTS 1,\r\nCOMMENTS 2,\r\n"
                        "DATA PERIODS,1,1,Data,Saturday, 1/ 1,12/31\r\n";
        const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= days[m - 1] + (Leap && m == 2 ? 1 : 0); ++d) {
                for (int h = 1; h <= 24; ++h) {
                    std::string tdb = "0", tdp = "-3", rh = "80", dni = "0", dhi = "0";
                    for (const Change& c : Changes) {
                        if (c.Month == m && c.Day == d && c.Hour == h) {
                            tdb = c.DryBulb, tdp = c.DewPoint, rh = c.RH, dni = c.Direct, dhi = c.Diffuse;
                        }
                    }
                    t += "2011," + std::to_string(m) + "," + std::to_string(d) + "," + std::to_string(h) +
                         ",0,?9?9," + tdb + "," + tdp + "," + rh + ",100000,0,0,300,0," + dni + "," + dhi +
                         ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.2,0,0\r\n";
                }
            }
        }
        return t;
    }
};

TEST(ClimateConversion, WritesAYearTheProgramReads) {
    SyntheticYear year;
    year.Changes = {
        {1, 1, 2, "0", "-3", "999", "0", "0"},      // no humidity: from the dew point
        {6, 21, 13, "0", "-3", "80", "800", "100"}, // sun from 12:00 to 13:00 local standard time
    };
    EpwData epw;
    std::string error;
    ASSERT_TRUE(ReadEpw(year.Text(), epw, error)) << error;
    ASSERT_EQ(epw.Hours.size(), 8760u);

    ConversionOptions options;
    options.Pressure.Model = PressureModel::Stack;
    options.Pressure.Value = 10;
    const std::vector<ClimateRecord> records = ConvertEpw(epw, options);
    ASSERT_EQ(records.size(), 8761u);

    const double vout = 0.8 * Vsat0, vin = 0.4 * Vsat20; // EN 15026 normal at a daily mean of 0 C
    EXPECT_NEAR(records[0].vout, vout, 1e-10);
    EXPECT_NEAR(records[1].vout, 0.0037792608, 1e-9); // row 2 from its dew point
    EXPECT_NEAR(records[5000].Tin, 20, 1e-10);
    EXPECT_NEAR(records[5000].vin, vin, 1e-10);
    EXPECT_NEAR(records[5000].dP, -8.7168045, 1e-6);

    // 21 June, hour 13 is row 171 x 24 + 13 and becomes the record at 4116 h; the sun is taken
    // at 12:30 local standard time, 17:30 UTC.
    const SunPosition sun = SolarPosition(2011, 6, 21, 17.5, 45.317, -75.667);
    EXPECT_NEAR(records[4116].Time, 4116 * 3600.0, 0);
    EXPECT_NEAR(records[4116].Iout, SurfaceRadiation(sun, 800, 100, 0.2, 90, 180), 1e-9);
    EXPECT_GT(records[4116].Iout, 300);
    EXPECT_EQ(records[4115].Iout, 0);
    EXPECT_EQ(records[4117].Iout, 0);

    // The closing record repeats the first at the end of the year.
    EXPECT_EQ(records[8760].Time, 31536000);
    EXPECT_EQ(records[8760].vout, records[0].vout);
    EXPECT_EQ(records[8760].Tout, records[0].Tout);

    // Written, then read back by the program's own loader.
    const std::string text = ClimateFileText(records, ClimateTitle(epw, "year.epw", options));
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "8761 Testville, ON, CAN (Fixture 000001) from year.epw; surface azimuth 180 tilt 90; "
              "indoor en15026-normal; pressure stack:10");
    const std::string firstRecord = "0 0.00 20.00 0.0 0.0 0.0038777 0.0069135 -8.717\r\n3600 ";
    EXPECT_EQ(text.substr(text.find("\r\n") + 2, firstRecord.size()), firstRecord);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);

    TempDir dir;
    ASSERT_TRUE(SaveFileSafely(dir.File("YEAR.CLI"), text).Saved);
    Session s(KeltraRules());
    s.State.ProgramDirectory = dir.Path().string() + "/";
    s.Input.ClimateFileName = "YEAR.CLI";
    ScriptedPrompts prompts;
    LoadClimateFile(LocateClimateFile(s.Rules, s.State, s.Input.ClimateFileName), s.Climate, s.State,
                    prompts);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_FALSE(s.State.RunInputError);
    ASSERT_EQ(s.Climate.Count, 8761);
    EXPECT_EQ(s.Climate.Time[8761], 31536000.0f);
    EXPECT_NEAR(s.Climate.vout[1], vout, 5e-8);
    EXPECT_NEAR(s.Climate.vin[1], vin, 5e-8);
    EXPECT_NEAR(s.Climate.Iout[4117], records[4116].Iout, 0.05);
    EXPECT_NEAR(s.Climate.dP[4117], -8.717, 0.0005);

    // ISO 13788 class 3 on a month at 0 C: the monthly mean outdoor content plus 0.006 kg/m3.
    options.Indoor = *ParseIndoorOption("iso13788-class3");
    const std::vector<ClimateRecord> iso = ConvertEpw(epw, options);
    EXPECT_NEAR(iso[3000].Tin, 20, 0);
    EXPECT_NEAR(iso[3000].vin, vout + 0.006, 1e-10);
}

TEST(ClimateConversion, LeapYearsLoseTheirTwentyNinthOfFebruary) {
    SyntheticYear year;
    year.Leap = true;
    year.Changes = {{2, 29, 5, "bad", "bad", "bad", "bad", "bad"}, {3, 1, 1, "7", "-3", "80", "0", "0"}};
    EpwData epw;
    std::string error;
    ASSERT_TRUE(ReadEpw(year.Text(), epw, error)) << error;
    ASSERT_EQ(epw.Hours.size(), 8760u);
    EXPECT_EQ(epw.Hours[59 * 24].Month, 3);
    EXPECT_EQ(epw.Hours[59 * 24].DryBulb, 7);
}

TEST(ClimateConversion, OptionTexts) {
    const char* indoor[] = {"en15026-normal", "en15026-high", "iso13788-class1", "iso13788-class5",
                            "fixed:21.5,45"};
    for (const char* text : indoor) {
        SCOPED_TRACE(text);
        const auto parsed = ParseIndoorOption(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(IndoorOptionText(*parsed), text);
    }
    for (const char* bad : {"iso13788-class6", "iso13788-class", "fixed:20", "fixed:20,120", "en15026"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseIndoorOption(bad).has_value());
    }
    const char* pressure[] = {"0", "-5.5", "stack:10", "stack:-3"};
    for (const char* text : pressure) {
        SCOPED_TRACE(text);
        const auto parsed = ParsePressureOption(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(PressureOptionText(*parsed), text);
    }
    EXPECT_FALSE(ParsePressureOption("stack:").has_value());
    EXPECT_FALSE(ParsePressureOption("10Pa").has_value());
}

TEST(ClimateSummary, MonthlyMeansWeighEachRecordByTheTimeItHolds) {
    // Record 1 holds January but its last hour, record 2 from 31 Jan 23:00 to 1 Feb 1:00, record 3
    // one hour to the last record's time.
    TClimateData c;
    c.Count = 4;
    const float times[] = {0, 2674800, 2682000, 2685600};
    const float touts[] = {-5, 5, 15, 99};
    for (int k = 1; k <= 4; ++k) {
        const auto u = static_cast<std::size_t>(k);
        c.Time[u] = times[k - 1];
        c.Tout[u] = touts[k - 1];
        c.Tin[u] = 20;
        c.Iout[u] = k == 1 ? 100 : 0;
        c.vout[u] = 0.002f;
        c.vin[u] = 0.5f * static_cast<float>(Vsat20);
        c.dP[u] = k == 3 ? -4 : 0;
    }
    const std::string text = ClimateSummaryText(c, "three steps");
    const char* expected[] = {
        "Title: three steps\n",
        "Records: 4\n",
        "Time span: 0 s to 2685600 s (31.0833 days)\n",
        "Gaps: 2, times not ascending: 0\n",
        // (-5 x 743 h + 5 x 1 h) / 744 h; RH 50 % indoors; 100 W/m2 over 743 h = 74.3 kWh/m2
        "Jan     -4.99   20.00      2.000     8.642",
        "   50.0        74.30        0.00   0.000    744\n",
        // 5 C and 15 C for an hour each; dP -4 Pa for one of the two hours
        "Feb     10.00   20.00      2.000     8.642",
        "0.00        0.00  -2.000      2\n",
        "Mar     no data\n",
        "All     -4.95",
    };
    for (const char* line : expected) {
        SCOPED_TRACE(line);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
}

} // namespace
