#include "SweepPlan.h"

#include <gtest/gtest.h>

#include "CaseParameters.h"
#include "core/model/Defaults.h"
#include "core/session/ProgramState.h"

namespace {

// The default data set with two layers as the template.
TInputData Template() {
    TInputData in;
    ProgramState state;
    SetDefaults(in, state, KeltraRules());
    in.NumLayers = 2;
    in.Layer[2] = in.Layer[1];
    return in;
}

std::optional<SweepPlan> Plan(const std::string& table, std::string& error) {
    LineReader lines("", table);
    return PlanSweep(Template(), KeltraRules(), lines, error);
}

TEST(SweepPlan, AppliesEachRowToTheTemplate) {
    std::string error;
    const auto plan = Plan("name,layer2.Length,layer2.Cells,layer1.Dv,layer1.MaterialName,AirFlowResistance,"
                           "ClimateFileName,UseFixedMoistureSupply,MoistureSupply\r\n"
                           "a,0.05,10,2e-6,Mineral wool,-1e5,DAYS.CLI,1,0.003\r\n"
                           "b,,,,,,,,\r\n",
                           error);
    ASSERT_TRUE(plan) << error;
    ASSERT_EQ(plan->Cases.size(), 2u);
    const PlannedCase& a = plan->Cases[0];
    EXPECT_EQ(a.Row, 2);
    EXPECT_EQ(a.Problem, "");
    const TInputData aInput = CaseInput(Template(), KeltraRules(), *plan, a);
    EXPECT_EQ(aInput.OutputName, "a");
    EXPECT_EQ(aInput.Layer[2].Length, 0.05);
    EXPECT_EQ(aInput.Layer[2].Cells, 10);
    EXPECT_EQ(aInput.Layer[1].Dv, 2e-6);
    EXPECT_EQ(aInput.Layer[1].MaterialName.Text, "Mineral wool");
    EXPECT_EQ(aInput.AirFlowResistance, -1e5);
    EXPECT_EQ(aInput.ClimateFileName, "DAYS.CLI");
    EXPECT_TRUE(aInput.UseFixedMoistureSupply);
    EXPECT_EQ(aInput.MoistureSupply, 0.003);
    EXPECT_EQ(a.Values[0], "0.05");
    // Empty cells keep the template's values.
    TInputData b = Template();
    b.OutputName = "b";
    EXPECT_EQ(plan->Cases[1].Problem, "");
    const TInputData bInput = CaseInput(Template(), KeltraRules(), *plan, plan->Cases[1]);
    EXPECT_EQ(bInput.OutputName, "b");
    EXPECT_EQ(bInput.Layer[2].Length, b.Layer[2].Length);
    EXPECT_EQ(bInput.ClimateFileName, b.ClimateFileName);
}

TEST(SweepPlan, ARowThatDoesNotFitCarriesItsProblemAndTheOthersStay) {
    struct Row {
        const char* Cells;
        const char* Problem;
    };
    const Row rows[] = {
        {"ok,0.1,", ""},
        {"word,abc,", "column layer2.Length: not a finite number: abc"},
        {"infinite,inf,", "column layer2.Length: not a finite number: inf"},
        {"nan,nan,", "column layer2.Length: not a finite number: nan"},
        {"cells,,101", "column layer1.Cells: must lie within 0 to 100: 101"},
        {"half,,2.5", "column layer1.Cells: not a whole number: 2.5"},
        {"short,0.1", "the row has 2 cells, the header row 3"},
    };
    std::string table = "name,layer2.Length,layer1.Cells\r\n";
    for (const auto& r : rows)
        table += std::string(r.Cells) + "\r\n";
    std::string error;
    const auto plan = Plan(table, error);
    ASSERT_TRUE(plan) << error;
    ASSERT_EQ(plan->Cases.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(plan->Cases[i].Row, int(i) + 2);
        EXPECT_EQ(plan->Cases[i].Problem, rows[i].Problem) << rows[i].Cells;
    }
}

TEST(SweepPlan, ColumnsTheDataSetDoesNotHaveFailOnlyWhereARowFillsThem) {
    std::string error;
    const auto plan = Plan("name,Stoptime,Colour,layer3.Dv,NumLayers\r\n"
                           "a,1000,,,\r\n"
                           "b,,red,,\r\n"
                           "c,,,1e-6,\r\n"
                           "d,,,1e-6,3\r\n",
                           error);
    ASSERT_TRUE(plan) << error;
    EXPECT_EQ(plan->Cases[0].Problem, "");
    EXPECT_EQ(plan->Cases[1].Problem, "column Colour: unknown field Colour");
    EXPECT_EQ(plan->Cases[2].Problem, "column layer3.Dv: layer 3 is not in use (NumLayers is 2)");
    EXPECT_EQ(plan->Cases[3].Problem, "");
}

TEST(SweepPlan, AMistypedColumnIsAnsweredWithTheNearestKnownOne) {
    const struct {
        const char* column;
        const char* nearest; // nullptr: nothing near enough
    } rows[] = {
        {"layer3.Lenght", "layer3.Length"},         // two letters swapped
        {"Layer2.dv", "layer2.Dv"},                 // letter case
        {"Stoptme", "Stoptime"},                    // a letter left out
        {"layer12.Wstrat", "layer12.Wstart"},       // the layer is kept
        {"AirFlowResistence", "AirFlowResistance"}, // a letter changed
        {"layer2.Thickness", nullptr},
        {"Colour", nullptr},
        {"Dv", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.column);
        const auto nearest = NearestParameterColumn(r.column);
        EXPECT_EQ(nearest.value_or("(none)"), r.nearest ? r.nearest : "(none)");
    }
    std::string error;
    const auto plan = Plan("name,layer2.Lenght\r\na,0.1\r\n", error);
    ASSERT_TRUE(plan) << error;
    EXPECT_EQ(plan->Cases[0].Problem,
              "column layer2.Lenght: unknown field layer2.Lenght; did you mean layer2.Length?");
}

TEST(SweepPlan, AMaterialOfTheListSetsTheLayerAndANameAloneIsWarnedOf) {
    const std::vector<std::string> materials = {"Clay brick 1800 2.7 95 4 180 0.6 1.8",
                                                "Test wool 16 75 2 8 0.03125 0.0625"};
    std::string error;
    LineReader lines("", "name,layer2.Material,layer1.MaterialName,layer1.Lambda\r\n"
                         "listed,Test wool,,\r\n"
                         "renamed,,Test wool 16 75 2 8 0.03125 0.0625,\r\n"
                         "by-hand,,Test wool,0.03125\r\n"
                         "unknown,Glass wool,,\r\n");
    const auto plan = PlanSweep(Template(), KeltraRules(), lines, error, &materials);
    ASSERT_TRUE(plan) << error;
    const TInputData listed = CaseInput(Template(), KeltraRules(), *plan, plan->Cases[0], &materials);
    const TLayer& l = listed.Layer[2];
    EXPECT_EQ(l.MaterialName.Text, "Test wool 16 75 2 8 0.03125 0.0625");
    EXPECT_EQ(l.Dv, 16e-6);
    EXPECT_EQ(l.Phi, 75);
    EXPECT_EQ(l.W1, 2);
    EXPECT_EQ(l.W2, 8);
    EXPECT_EQ(l.Lambda, 0.03125);
    EXPECT_EQ(l.Capacity, 62500);
    EXPECT_EQ(l.Length, Template().Layer[2].Length);
    EXPECT_EQ(plan->Cases[0].Warnings, std::vector<std::string>{});
    // Only the name changes: the list's properties differ from the layer's.
    EXPECT_EQ(plan->Cases[1].Problem, "");
    EXPECT_EQ(
        plan->Cases[1].Warnings,
        std::vector<std::string>{"layer1.MaterialName names the list's material Test wool 16 75 2 8 "
                                 "0.03125 0.0625, whose properties differ (Lambda, Capacity, Dv, Phi, W1, "
                                 "W2); layer1.Material sets them from the list."});
    EXPECT_EQ(plan->Cases[2].Warnings.size(), 1u);
    EXPECT_EQ(plan->Cases[3].Problem, "column layer2.Material: no material Glass wool in the material list");
    // Without a material list the column cannot be used.
    LineReader again("", "layer1.Material\r\nTest wool\r\n");
    const auto without = PlanSweep(Template(), KeltraRules(), again, error);
    ASSERT_TRUE(without) << error;
    EXPECT_EQ(without->Cases[0].Problem,
              "column layer1.Material: no material list: Mtrlkeltra.txt was not found");
}

TEST(SweepPlan, TablesThatCannotServeAreRefusedAsAWhole) {
    struct Bad {
        const char* Name;
        const char* Table;
        const char* Error;
    };
    const Bad bad[] = {
        {"empty", "", "the parameter table is empty"},
        {"only blank lines", "\r\n\r\n", "the parameter table is empty"},
        {"header only", "name,Stoptime\r\n", "has a header row but no case"},
        {"no header", "0.05,10\r\n0.1,20\r\n", "names no field of the data set (0.05)"},
        {"mistyped header", "layer2.Lenght\r\n0.1\r\n",
         "names no field of the data set (layer2.Lenght; did you mean layer2.Length?): it must be the header "
         "row"},
        {"unnamed column", "name,,Stoptime\r\na,,1\r\n", "column 2 of the header row has no name"},
        {"column twice", "name,Stoptime,stoptime\r\na,1,2\r\n", "the column stoptime is named twice"},
        {"parent folder", "name,Stoptime\r\n..,1\r\n", "line 2: a case name consists of"},
        {"folder part", "name,Stoptime\r\nx/y,1\r\n", "line 2: a case name consists of"},
        {"backslash", "name,Stoptime\r\nx\\y,1\r\n", "line 2: a case name consists of"},
        {"hidden", "name,Stoptime\r\n.x,1\r\n", "does not begin with '.'"},
        {"no name", "name,Stoptime\r\n,1\r\n", "line 2: a case needs a name"},
        {"same name", "name,Stoptime\r\na,1\r\nb,2\r\na,3\r\n", "line 4: the case name a is taken by line 2"},
        {"differs in case", "name,Stoptime\r\nWall,1\r\nwall,2\r\n",
         "line 3: the case name wall is taken by line 2"},
        {"sweep's own file", "name,Stoptime\r\nSummary.csv,1\r\n", "is the name of the sweep's own file"},
        {"open quote", "name,Stoptime\r\n\"a,1\r\n", "cannot be read: line 2: a quoted field is not closed"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.Name);
        std::string error;
        EXPECT_FALSE(Plan(b.Table, error));
        EXPECT_NE(error.find(b.Error), std::string::npos) << error;
    }
}

TEST(SweepPlan, WithoutANameColumnCasesAreNamedAfterTheirLine) {
    std::string error;
    const auto plan = Plan("Stoptime\r\n1000\r\n\r\n2000\r\n", error);
    ASSERT_TRUE(plan) << error;
    ASSERT_EQ(plan->Cases.size(), 2u);
    EXPECT_EQ(plan->Cases[0].Name, "case2");
    EXPECT_EQ(plan->Cases[1].Name, "case4");
}

// A table of a million rows is refused once it holds more cases than a sweep takes, without
// reading on to its end; so is one whose values would fill the memory.
TEST(SweepPlan, ATableLargerThanASweepIsRefusedAsSoonAsItIsSeen) {
    std::string rows = "Stoptime\r\n";
    for (int r = 0; r < 1000000; ++r)
        rows += "1000\r\n";
    const std::string wide = "name,Colour\r\n" + [] {
        std::string t;
        for (int r = 0; r < 100; ++r)
            t += "c" + std::to_string(r) + "," + std::string(200000, 'm') + "\r\n";
        return t;
    }();
    const struct {
        const char* name;
        const std::string& table;
        std::size_t lastLine;
    } tables[] = {{"a million rows", rows, 100002}, {"long values", wide, 85}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        LineReader lines("T.csv", t.table);
        std::string error;
        EXPECT_FALSE(PlanSweep(Template(), KeltraRules(), lines, error));
        EXPECT_EQ(lines.LineNumber(), t.lastLine);
        EXPECT_EQ(error, "the parameter table cannot be read: T.csv line " + std::to_string(t.lastLine) +
                             ": more than one sweep takes (100000 cases, 16 MB of values): split the table");
    }
}

} // namespace
