#include <gtest/gtest.h>

#include "core/climate/ClimateFile.h"
#include "core/model/RunChecks.h"
#include "support/Fixtures.h"

namespace {

// A case whose climate file exists and whose series holds the given first and last times.
struct CheckCase : SessionCase {
    explicit CheckCase(EditionRules rules = KeltraRules(), float first = 0, float last = 31536000)
        : SessionCase(std::move(rules)) {
        Write("CANADA.CLI", "2\r\n");
        SetSeries(first, last);
    }
    void SetSeries(float first, float last, int count = 8761) {
        s.Climate.Count = count;
        s.Climate.Time[1] = first;
        s.Climate.Time[static_cast<std::size_t>(count)] = last;
    }
    std::vector<std::string> Check() {
        prompts.Messages.clear();
        CheckRunInput(s.Input, s.Climate, s.State, s.Rules, prompts);
        EXPECT_EQ(s.State.RunInputError, !prompts.Messages.empty());
        return prompts.Texts();
    }
};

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
             c.s.Input.UseAnnualCyclicClimate = true;
         },
         {StartYear}},
        {"stop at the last record", [](CheckCase& c) { c.SetSeries(0, 6048000); }, {}},
        {"stop one second after it", [](CheckCase& c) { c.SetSeries(0, 6047999); }, {StopAfter}},
        {"annual with a whole year", [](CheckCase& c) { c.s.Input.UseAnnualCyclicClimate = true; }, {}},
        // 31 535 899 s is held as the float 31 535 900 and passes; 31 535 898 s does not.
        {"annual, last record 31 535 899 s",
         [](CheckCase& c) {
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
    EXPECT_EQ(
        c.prompts.Texts(),
        (Texts{TooManyCells, StartYear, PrintOuts,
               "Climate file " + c.s.State.ProgramDirectory + "NOWHERE.CLI does not exist!",
               "Starttime has been changed and is greater than current time (0 h). "
               "Please reset calculation or increase start time.",
               "Layer 1: W1 must be greater than 0.", "Layer 3: the number of cells must be at least 1.",
               "Layer 3: the thickness must be greater than 0."}));
    for (const auto& m : c.prompts.Messages) {
        EXPECT_EQ(m.Kind, MsgKind::Information);
        EXPECT_EQ(m.Buttons, MsgButtons::Ok);
    }
}

TEST(RunChecks, ClimateFileWithoutRecords) {
    CheckCase c;
    c.SetSeries(0, 0, 1);
    c.s.Input.Stoptime = 0;
    EXPECT_EQ(c.Check(), Texts{"Climate file " + c.s.State.ProgramDirectory +
                               "CANADA.CLI holds less than two climate records!"});
    c.s.Climate.Count = 0;
    EXPECT_EQ(c.Check().size(), 1u);
}

TEST(RunChecks, ClassicEdition) {
    CheckCase c(OstrumRules());
    c.s.Input.ClimateFileName = "KELTRA-NOT-IN-WORKING-DIR.CLI"; // lies in no working directory
    c.s.State.SimulationTime = 1800;                             // 0.5 h, to the even hour
    c.s.Input.Starttime = 3600;
    c.SetSeries(0, 31536000);
    const Texts texts = c.Check();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Climate file KELTRA-NOT-IN-WORKING-DIR.CLI does not exist!");
    EXPECT_EQ(texts[1], "Starttime has been changed and is greater than current time (0 h). "
                        "Please reset calculation or increase start time.");
}

} // namespace
