/*
 * Tests CheckRunInput, which checks the input, the climate series and the session clock before a
 * run. It adds one Information message with an Ok button per failure and sets State.RunInputError
 * exactly when it added any. CheckCase builds a session whose climate file exists and whose series
 * spans one year, so the default case passes. Each test changes a few values and compares the
 * full, ordered list of texts. The rows test each limit on both sides of its edge, and one test
 * fixes the order in which all checks report.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/climate/ClimateFile.h"
#include "core/model/RunChecks.h"
#include "support/Fixtures.h"

namespace {

// A case whose climate file exists and whose series holds the given first and last times.
struct CheckCase : SessionCase {
    // The default last time, 31 536 000 s, is 365 days of 86 400 s; with 8761 records that is one
    // record per hour from 0 s.
    explicit CheckCase(EditionRules rules = KeltraRules(), float first = 0, float last = 31536000)
        : SessionCase(std::move(rules)) {
        // The file only has to exist under the name the messages show; the times the check reads
        // are set in s.Climate by SetSeries.
        Write("CANADA.CLI", "2\r\n");
        SetSeries(first, last);
    }
    // Time is indexed from 1, so Time[count] is the last record; only the first and last times are
    // set, and the rows below show these two are what the start, stop and whole-year checks
    // compare.
    void SetSeries(float first, float last, int count = 8761) {
        s.Climate.Count = count;
        s.Climate.Time[1] = first;
        s.Climate.Time[static_cast<std::size_t>(count)] = last;
    }
    std::vector<std::string> Check() {
        // Cleared so each call returns only its own texts, since some tests call Check twice on
        // one case.
        prompts.Messages.clear();
        CheckRunInput(s.Input, s.Climate, s.State, s.Rules, prompts);
        // Every call also checks that the error flag follows the messages, in both directions.
        EXPECT_EQ(s.State.RunInputError, !prompts.Messages.empty());
        return prompts.Texts();
    }
};

// The two trailing spaces belong to the message.
const std::string TooManyCells = "Too many computational cells  ";
const std::string StartBefore = "tstart<t^1";
const std::string StartYear = "Starttime is greater than one year";
const std::string StopAfter =
    "Stoptime is greater than the last time in climate file, but no annual cyclic climate checked";
const std::string NoWholeYear = "Annual cyclic climate is used but a whole year of value does not exist";
const std::string PrintOuts = "Number of print outs exceeds 100 000. Please increase print interval.";
using Texts = std::vector<std::string>;

TEST(RunChecks, DefaultCasePasses) {
    CheckCase c;
    // Preset to true so the check is seen to clear the flag on a pass, not only to set it.
    c.s.State.RunInputError = true;
    EXPECT_EQ(c.Check(), Texts{});
    EXPECT_FALSE(c.s.State.RunInputError);
}

TEST(RunChecks, EachLimitAtItsEdge) {
    const struct {
        const char* name;
        void (*change)(CheckCase&);
        Texts messages;
    } rows[] = {
        {"50 + 50 cells",
         [](CheckCase& c) {
             // The cells of the layers in use are summed: 100 in all passes and 101 fails.
             c.s.Input.NumLayers = 2;
             c.s.Input.Layer[1].Cells = 50;
             c.s.Input.Layer[2].Cells = 50;
         },
         {}},
        {"50 + 51 cells",
         [](CheckCase& c) {
             c.s.Input.NumLayers = 2;
             c.s.Input.Layer[1].Cells = 50;
             c.s.Input.Layer[2].Cells = 51;
         },
         {TooManyCells}},
        {"start -1 s",
         [](CheckCase& c) {
             c.s.Input.Starttime = -1;
             // The clock moves with the start so only the climate-start text appears, not the one
             // for a start past the clock.
             c.s.State.SimulationTime = -1;
         },
         {StartBefore}},
        {"start at one year",
         [](CheckCase& c) { c.s.Input.Starttime = c.s.Input.Stoptime = c.s.State.SimulationTime = 31536000; },
         {}},
        {"start after one year",
         [](CheckCase& c) {
             c.s.Input.Starttime = c.s.State.SimulationTime = 31536001;
             c.s.Input.Stoptime = 31536002;
             // Annual cyclic climate is on so a stop past the last record, 31 536 002 s, adds no
             // text beside the start-year one.
             c.s.Input.UseAnnualCyclicClimate = true;
         },
         {StartYear}},
        {"stop at the last record", [](CheckCase& c) { c.SetSeries(0, 6048000); }, {}},
        {"stop one second after it", [](CheckCase& c) { c.SetSeries(0, 6047999); }, {StopAfter}},
        {"annual with a whole year", [](CheckCase& c) { c.s.Input.UseAnnualCyclicClimate = true; }, {}},
        // 31 535 899 s is held as the float 31 535 900 and passes; 31 535 898 s does not.
        {"annual, last record 31 535 899 s",
         [](CheckCase& c) {
             // With the first-record rows below, these bracket the whole-year rule: spans of 31
             // 535 900 s pass, both as last record 31 535 900 and as first record 100, while spans
             // of 31 535 898 s and 31 532 400 s fail.
             c.s.Input.UseAnnualCyclicClimate = true;
             c.SetSeries(0, 31535899.0f);
         },
         {}},
        {"annual, last record 31 535 898 s",
         [](CheckCase& c) {
             c.s.Input.UseAnnualCyclicClimate = true;
             c.SetSeries(0, 31535898.0f);
         },
         {NoWholeYear}},
        {"annual, first record 100 s",
         [](CheckCase& c) {
             c.s.Input.UseAnnualCyclicClimate = true;
             c.SetSeries(100, 31536000);
             // Start and clock follow the first record so the start-before-climate text stays out.
             c.s.Input.Starttime = c.s.State.SimulationTime = 100;
         },
         {}},
        {"annual, first record 3600 s",
         [](CheckCase& c) {
             c.s.Input.UseAnnualCyclicClimate = true;
             c.SetSeries(3600, 31536000);
             c.s.Input.Starttime = c.s.State.SimulationTime = 3600;
         },
         {NoWholeYear}},
        {"100 001 print-outs",
         [](CheckCase& c) {
             // 8 640 000 / 86.4 gives 100 000 intervals, or 100 001 print-outs with the one at the
             // start, one over the limit; at 86.41 s it is 99 988 intervals and 99 989 print-outs.
             c.s.Input.Stoptime = 8640000;
             c.s.Input.Printinterval = 86.4;
         },
         {PrintOuts}},
        {"99 989 print-outs",
         [](CheckCase& c) {
             c.s.Input.Stoptime = 8640000;
             c.s.Input.Printinterval = 86.41;
         },
         {}},
        {"print interval 0",
         [](CheckCase& c) { c.s.Input.Printinterval = 0; },
         {"Print interval must be greater than 0. Please increase print interval."}},
        {"print interval negative",
         [](CheckCase& c) { c.s.Input.Printinterval = -5; },
         {"Print interval must be greater than 0. Please increase print interval."}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CheckCase c;
        r.change(c);
        EXPECT_EQ(c.Check(), r.messages);
    }
}

TEST(RunChecks, StartTimeMovedPastTheClock) {
    CheckCase c;
    c.s.State.SimulationTime = 360000; // a run stopped at 100 h
    // A start of 400 000 s lies past the clock at 360 000 s, so it is refused, with the clock
    // shown in whole hours.
    c.s.Input.Starttime = 400000;
    EXPECT_EQ(c.Check(), Texts{"Starttime has been changed and is greater than current time (100 h). "
                               "Please reset calculation or increase start time."});
    c.s.State.SimulationTime = c.s.Input.Starttime; // "Reset calculation"
    EXPECT_EQ(c.Check(), Texts{});

    c.s.State.SimulationTime = 9000; // 2.5 h: halves go to the even hour
    EXPECT_EQ(c.Check(), Texts{"Starttime has been changed and is greater than current time (2 h). "
                               "Please reset calculation or increase start time."});
}

TEST(RunChecks, MissingClimateFileAndEveryFailureInOrder) {
    SessionCase c; // no climate file, no records
    // Every kind of check fails here at once: layer 2 has 99 cells on top of the others, the start
    // is past one year, the print interval is 1 s, the climate file is missing and three layer
    // values are bad.
    c.s.Input.ClimateFileName = "NOWHERE.CLI";
    c.s.Input.NumLayers = 3;
    c.s.Input.Layer[2].Cells = 99;
    c.s.Input.Starttime = 4e7;
    c.s.Input.Printinterval = 1;
    c.s.Input.Layer[3].Cells = 0;
    c.s.Input.Layer[3].Length = 0;
    c.s.Input.Layer[1].W1 = 0;
    CheckRunInput(c.s.Input, c.s.Climate, c.s.State, c.s.Rules, c.prompts);
    EXPECT_TRUE(c.s.State.RunInputError);
    // The texts come in a fixed order: run limits, climate file, clock (still at 0 h), then layer
    // values layer by layer. Layer 3 gets separate texts for Cells and Length, so the checks of
    // one layer go on past the first failure.
    EXPECT_EQ(
        c.prompts.Texts(),
        (Texts{TooManyCells, StartYear, PrintOuts,
               "Climate file " + c.s.State.ProgramDirectory + "NOWHERE.CLI does not exist!",
               "Starttime has been changed and is greater than current time (0 h). "
               "Please reset calculation or increase start time.",
               "Layer 1: W1 must be greater than 0.", "Layer 3: the number of cells must be at least 1.",
               "Layer 3: the thickness Length must be at least 0.00001 m."}));
    // Each message is plain information with an Ok button; none asks a question.
    for (const auto& m : c.prompts.Messages) {
        EXPECT_EQ(m.Kind, MsgKind::Information);
        EXPECT_EQ(m.Buttons, MsgButtons::Ok);
    }
}

TEST(RunChecks, ValuesWithoutAStableTimeStep) {
    const char* const AirFlowNearZero =
        "Air flow resistance over wall must not be close to zero. Values should be "
        "at most -1000 or at least +1000 Pa/(m³/(m²s)).";
    // Each of these made the time step zero, negative or not finite, after which the clocks
    // stood still or ran backwards and the run never ended.
    const double nan = std::nan("");
    // Each row changes one input value and expects one text or none. The passing rows mark
    // inclusive edges: Length 1e-5 m, Capacity 1000, Tstart -100, Dv 0, Phi 100 and air flow
    // resistances of -1000 and 1000.
    const struct {
        const char* name;
        void (*change)(TInputData&);
        const char* message;
    } rows[] = {
        {"thin layer", [](TInputData& in) { in.Layer[1].Length = 1e-300; },
         "Layer 1: the thickness Length must be at least 0.00001 m."},
        {"smallest layer", [](TInputData& in) { in.Layer[1].Length = 1e-5; }, nullptr},
        {"no conductivity", [](TInputData& in) { in.Layer[1].Lambda = 0; },
         "Layer 1: the thermal conductivity Lambda must be greater than 0."},
        {"no capacity", [](TInputData& in) { in.Layer[1].Capacity = 0; },
         "Layer 1: the heat capacity Capacity must be at least 1000 J/(m³K) (still air holds about 1200)."},
        // Capacities this small passed as positive, and the clock never advanced.
        {"tiny capacity", [](TInputData& in) { in.Layer[1].Capacity = 1e-3; },
         "Layer 1: the heat capacity Capacity must be at least 1000 J/(m³K) (still air holds about 1200)."},
        {"denormal capacity", [](TInputData& in) { in.Layer[1].Capacity = 1e-320; },
         "Layer 1: the heat capacity Capacity must be at least 1000 J/(m³K) (still air holds about 1200)."},
        {"still air", [](TInputData& in) { in.Layer[1].Capacity = 1000; }, nullptr},
        {"hot start", [](TInputData& in) { in.Layer[1].Tstart = 1e38; },
         "Layer 1: the initial temperature Tstart must lie between -100 and 100 °C."},
        {"cold start at the edge", [](TInputData& in) { in.Layer[1].Tstart = -100; }, nullptr},
        {"negative diffusivity", [](TInputData& in) { in.Layer[1].Dv = -1e-9; },
         "Layer 1: the vapour diffusivity Dv must not be negative."},
        {"no diffusivity", [](TInputData& in) { in.Layer[1].Dv = 0; }, nullptr},
        {"Phi 0", [](TInputData& in) { in.Layer[1].Phi = 0; },
         "Layer 1: Phi must be greater than 0 % and at most 100 %."},
        {"Phi above 100", [](TInputData& in) { in.Layer[1].Phi = 100.5; },
         "Layer 1: Phi must be greater than 0 % and at most 100 %."},
        {"Phi 100", [](TInputData& in) { in.Layer[1].Phi = 100; }, nullptr},
        {"W2 0", [](TInputData& in) { in.Layer[1].W2 = 0; }, "Layer 1: W2 must be greater than W1."},
        {"W2 equal to W1", [](TInputData& in) { in.Layer[1].W2 = in.Layer[1].W1; },
         "Layer 1: W2 must be greater than W1."},
        {"negative start moisture", [](TInputData& in) { in.Layer[1].Wstart = -0.1; },
         "Layer 1: the initial moisture content Wstart must not be negative."},
        {"flooded start", [](TInputData& in) { in.Layer[1].Wstart = 1e30; },
         "Layer 1: the initial moisture content Wstart must be at most 1000 kg/m³ (a material holds at most "
         "its volume of water)."},
        {"no number start", [](TInputData& in) { in.Layer[1].Wstart = std::nan(""); },
         "Layer 1: the initial moisture content Wstart must not be negative."},
        {"outdoor film thickness", [](TInputData& in) { in.FilmThicknessOut = 0; },
         "Outdoor surface film: the thickness must be greater than 0."},
        {"indoor film conductivity", [](TInputData& in) { in.FilmLambdaIn = -1; },
         "Indoor surface film: the thermal conductivity must be greater than 0."},
        {"outdoor film diffusivity", [](TInputData& in) { in.FilmDvOut = -1e-6; },
         "Outdoor surface film: the vapour diffusivity must not be negative."},
        {"no air flow resistance", [](TInputData& in) { in.AirFlowResistance = 0; }, AirFlowNearZero},
        {"air flow resistance 500", [](TInputData& in) { in.AirFlowResistance = 500; }, AirFlowNearZero},
        {"air flow resistance -999", [](TInputData& in) { in.AirFlowResistance = -999; }, AirFlowNearZero},
        {"air flow resistance not a number", [](TInputData& in) { in.AirFlowResistance = std::nan(""); },
         AirFlowNearZero},
        // A negative resistance reverses the flow, as the dialog allows.
        {"air flow resistance -1000", [](TInputData& in) { in.AirFlowResistance = -1000; }, nullptr},
        {"air flow resistance 1000", [](TInputData& in) { in.AirFlowResistance = 1000; }, nullptr},
        {"negative air flow resistance", [](TInputData& in) { in.AirFlowResistance = -5e6; }, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CheckCase c;
        row.change(c.s.Input);
        EXPECT_EQ(c.Check(), row.message ? Texts{row.message} : Texts{});
    }

    // A value that is not a number fails every comparison, and the layer is named.
    CheckCase c;
    // Layer 2 is brought into use so its value is checked; layer 1 keeps its valid defaults and
    // adds no text.
    c.s.Input.NumLayers = 2;
    c.s.Input.Layer[2].Capacity = nan;
    EXPECT_EQ(c.Check(), Texts{"Layer 2: the heat capacity Capacity must be at least 1000 J/(m³K) (still air "
                               "holds about 1200)."});
}

TEST(RunChecks, ClimateValuesOutsideThePhysicalRange) {
    // The first value outside its range is named with its record; the run is refused.
    const struct {
        const char* name;
        // A pointer to the climate column under test, so one loop can reach each of them.
        std::vector<float> TClimateData::*column;
        float value;
        const char* text; // nullptr: within the range
    } rows[] = {
        {"outdoor temperature", &TClimateData::Tout, 1e38f,
         "outdoor temperature 1E38 °C is outside -100 .. 100 °C"},
        {"indoor temperature", &TClimateData::Tin, -100.5f,
         "indoor temperature -100.5 °C is outside -100 .. 100 °C"},
        {"temperature at the edge", &TClimateData::Tin, 100, nullptr},
        {"outdoor radiation", &TClimateData::Iout, 5001,
         "outdoor radiation 5001 W/m² is outside -5000 .. 5000 W/m²"},
        {"indoor vapour content", &TClimateData::vin, -0.001f,
         "indoor vapour content -0.001 kg/m³ is outside 0 .. 1 kg/m³"},
        {"outdoor vapour content", &TClimateData::vout, 1e38f,
         "outdoor vapour content 1E38 kg/m³ is outside 0 .. 1 kg/m³"},
        {"pressure difference", &TClimateData::dP, -10001,
         "pressure difference -10001 Pa is outside -10000 .. 10000 Pa"},
        {"pressure at the edge", &TClimateData::dP, 10000, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CheckCase c;
        (c.s.Climate.*row.column)[17] = row.value;
        (c.s.Climate.*row.column)[20] = row.value;
        // Record 20 holds the same value yet gets no text of its own, so at most one range text
        // comes; 100 °C and 10 000 Pa on the edge pass.
        const Texts expected =
            row.text ? Texts{"Climate file " + c.s.State.ProgramDirectory +
                             "CANADA.CLI holds a value outside the physical range (record 17: " + row.text +
                             "). Please check the climate file."}
                     : Texts{};
        EXPECT_EQ(c.Check(), expected);
    }
}

TEST(RunChecks, ClimateFileWithoutRecords) {
    CheckCase c;
    // One record at 0 s, with Stoptime 0 so no stop-after-last text joins the record-count one.
    c.SetSeries(0, 0, 1);
    c.s.Input.Stoptime = 0;
    EXPECT_EQ(c.Check(), Texts{"Climate file " + c.s.State.ProgramDirectory +
                               "CANADA.CLI holds less than two climate records!"});
    c.s.Climate.Count = 0;
    EXPECT_EQ(c.Check().size(), 1u);
}

TEST(RunChecks, ClassicEdition) {
    // Under OstrumRules the missing climate file is named without any folder in front.
    CheckCase c(OstrumRules());
    c.s.Input.ClimateFileName = "KELTRA-NOT-IN-WORKING-DIR.CLI"; // lies in no working directory
    c.s.State.SimulationTime = 1800;                             // 0.5 h, to the even hour
    c.s.Input.Starttime = 3600;
    // A full year, so only the missing file and the clock give texts.
    c.SetSeries(0, 31536000);
    const Texts texts = c.Check();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Climate file KELTRA-NOT-IN-WORKING-DIR.CLI does not exist!");
    EXPECT_EQ(texts[1], "Starttime has been changed and is greater than current time (0 h). "
                        "Please reset calculation or increase start time.");
}

} // namespace
