#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/Conductances.h"
#include "core/engine/MaxRHMonitor.h"
#include "core/engine/Mesh.h"
#include "core/engine/Moisture.h"
#include "core/engine/RunLoop.h"
#include "support/Fixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// The lines of a file written with CR LF, without their line ends; fails on a bare LF.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "unterminated last line";
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// A run of one case into a temporary folder, counting the view calls.
struct CaseRun {
    TempDir dir;
    Session s;
    ScriptedPrompts prompts;
    OutputFiles files;
    RunViews views;
    int messages = 0, progress = 0, freshStarts = 0, raised = 0;

    explicit CaseRun(EditionRules rules = KeltraRules(), const ConstantClimate& climate = {})
        : s(std::move(rules)) {
        LoadDefaultCase(s, climate);
        s.State.ShowMaxRH = true;
        views.LetMessagesThrough = [this] { ++messages; };
        views.ShowProgress = [this] { ++progress; };
        views.FreshStart = [this] { ++freshStarts; };
        views.MaxRHRaised = [this] { ++raised; };
    }
    RunOutcome Go() {
        files.Assign(dir.Path().string() + "/", s.Input.OutputName);
        s.Run.StopRequested = false;
        s.Run.RunActive = true;
        const RunOutcome outcome = RunSimulation(s, files, prompts, views);
        files.Close();
        return outcome;
    }
    std::vector<std::string> File(const char* extension) const {
        return Lines(dir.Read("DEFAULT" + std::string(extension)));
    }
};

TEST(RunSimulation, FirstPrintOutOfTheDefaultRun) {
    CaseRun r;
    r.s.Input.Stoptime = 1; // one pass
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_EQ(r.s.Solver.StepCount, 1);
    // The print-out of the first pass; the final one finds nothing integrated.
    EXPECT_EQ(r.File(".MOI"), (std::vector<std::string>{"", "1   0.0000  "}));
    EXPECT_EQ(r.File(".TEM"), (std::vector<std::string>{"", "1  23.8177   0.0000  23.8177"}));
    EXPECT_EQ(r.File(".TE2"),
              (std::vector<std::string>{"", "N:", "5", "x(1..N): ", "0.0100 0.0300 0.0500 0.0700 0.0900 ",
                                        "Print, time (s), temperatures T(1..N):",
                                        "1        0   9.4325  10.0000  10.0000  10.0000  11.8832"}));
    EXPECT_EQ(r.File(".RH"), (std::vector<std::string>{"1   0.0000  "}));
    EXPECT_EQ(r.File(".GIA"), (std::vector<std::string>{"1,   0.0000,1, 23.8177,1,  0.0000,1, 23.8177"}));
    EXPECT_EQ(r.File(".BND"),
              (std::vector<std::string>{
                  "1,   0.0000, 1,  20.0000, 1,   0.0040, 1,   0.0080, 1,   0.0000, 1,   0.0000"}));
    EXPECT_EQ(r.s.Solver.PrintCount, 2);
    EXPECT_TRUE(r.prompts.Messages.empty());
    EXPECT_FALSE(r.s.Run.RunActive);
    EXPECT_FALSE(r.s.State.RestartPending);
}

TEST(RunSimulation, DefaultRunWritesElevenLinesPerFile) {
    CaseRun r(KeltraRules(), ConstantClimate{}); // 0 .. 6 048 000 s, a print-out every 7 days
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_GE(r.s.State.SimulationTime, 6048000);
    const auto te2 = r.File(".TE2");
    ASSERT_EQ(te2.size(), 6u + 11u);
    for (int p = 1; p <= 11; ++p) {
        std::istringstream line(te2[5 + p]);
        int number = 0;
        double time = 0;
        line >> number >> time;
        EXPECT_EQ(number, p);
        EXPECT_EQ(time, 604800.0 * (p - 1)) << "print-outs fall on the print times";
    }
    EXPECT_EQ(r.File(".MOI").size(), 12u);
    EXPECT_EQ(r.File(".TEM").size(), 12u);
    for (const char* ext : {".RH", ".GIA", ".BND"})
        EXPECT_EQ(r.File(ext).size(), 11u) << ext;
    // Messages go through every 1000 steps (from step 0) and after every regular print-out.
    const int steps = r.s.Solver.StepCount;
    EXPECT_EQ(r.messages, (steps - 1) / 1000 + 1 + 10);
    EXPECT_EQ(r.progress, 2);
    EXPECT_EQ(r.freshStarts, 1);
}

TEST(RunSimulation, StoptimeIsOvershotByLessThanAStep) {
    CaseRun r;
    r.s.Input.Stoptime = 1000;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_EQ(r.s.Solver.StepCount, 2);
    EXPECT_NEAR(r.s.State.SimulationTime, 1641.8, 0.05);
    EXPECT_NEAR(r.s.State.SimulationTime, 2 * r.s.Solver.MoistureStepLimit, 1e-9);
}

TEST(RunSimulation, PrintStartLaterThanTheRunStart) {
    CaseRun r;
    r.s.Input.Startprinttime = 86400;
    r.s.Input.Stoptime = 100000;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    const auto te2 = r.File(".TE2");
    ASSERT_GE(te2.size(), 7u);
    EXPECT_EQ(te2[6].substr(0, 11), "1    86400 ");
}

TEST(RunSimulation, RunStartLaterThanThePrintStart) {
    ConstantClimate c;
    CaseRun r(KeltraRules(), c);
    r.s.Input.Starttime = 100000;
    r.s.Input.Stoptime = 101000;
    ResetSimulationClock(r.s.Input, r.s.State);
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    const auto te2 = r.File(".TE2");
    ASSERT_GE(te2.size(), 7u);
    EXPECT_EQ(te2[6].substr(0, 11), "1   100000 ");
}

TEST(RunSimulation, PrintIntervalShorterThanFourSteps) {
    CaseRun r;
    r.s.Input.Printinterval = 1000;
    ASSERT_EQ(r.Go(), RunOutcome::PrintIntervalTooShort);
    ASSERT_EQ(r.prompts.Messages.size(), 1u);
    EXPECT_EQ(r.prompts.Messages[0].Text,
              "Print interval should be at least four times the stable time step.");
    EXPECT_EQ(r.prompts.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(r.prompts.Messages[0].Buttons, MsgButtons::Ok);
    EXPECT_EQ(r.s.Solver.StepCount, 1);
    EXPECT_EQ(r.File(".MOI").size(), 2u);
    EXPECT_EQ(r.File(".GIA").size(), 1u);
    // A continued run with the same input stops again at once.
    ASSERT_EQ(r.Go(), RunOutcome::PrintIntervalTooShort);
    EXPECT_EQ(r.prompts.Messages.size(), 2u);
    EXPECT_EQ(r.s.Solver.StepCount, 2);
}

TEST(RunSimulation, AnUnstableCalculationEndsTheRun) {
    // Input the run checks refuse, run anyway: the time step becomes zero or not a number, or
    // the values run away; the run ends at once instead of never, and no output file receives
    // a value that is not a number.
    const struct {
        const char* name;
        void (*change)(Session&);
        std::string message;
    } rows[] = {
        {"no heat capacity", [](Session& s) { s.Input.Layer[1].Capacity = 0; },
         "The calculation became unstable at t=0 s (cell 1, layer 1). Check the material data and the "
         "climate file."},
        {"W2 equal to W1", [](Session& s) { s.Input.Layer[1].W2 = s.Input.Layer[1].W1; },
         "The calculation became unstable at t=0 s (cell 1, layer 1). Check the material data and the "
         "climate file."},
        {"outdoor air at 1e38 C",
         [](Session& s) {
             ConstantClimate hot;
             hot.Tout = 1e38f;
             hot.Apply(s.Climate, 1e8);
         },
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CaseRun r;
        row.change(r.s);
        ASSERT_EQ(r.Go(), RunOutcome::CalculationUnstable);
        ASSERT_EQ(r.prompts.Messages.size(), 1u);
        const ScriptedPrompts::Shown& m = r.prompts.Messages[0];
        EXPECT_EQ(m.Kind, MsgKind::Warning);
        if (!row.message.empty()) {
            EXPECT_EQ(m.Text, row.message);
        }
        EXPECT_EQ(m.Text.rfind("The calculation became unstable at t=", 0), 0u);
        EXPECT_LE(r.s.Solver.StepCount, 1000);
        for (const char* extension : {".MOI", ".TEM", ".TE2", ".RH", ".GIA", ".BND"})
            for (std::string line : r.File(extension)) {
                for (char& c : line)
                    c = char(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_EQ(line.find("nan"), std::string::npos) << extension << ": " << line;
                EXPECT_EQ(line.find("inf"), std::string::npos) << extension << ": " << line;
            }
    }
}

TEST(RunSimulation, StoppedRunContinuesAndAppends) {
    CaseRun r;
    // Stop at the first chance: the messages let through in the first pass.
    r.views.LetMessagesThrough = [&r] { r.s.Run.StopRequested = true; };
    ASSERT_EQ(r.Go(), RunOutcome::StoppedByUser);
    EXPECT_EQ(r.s.Solver.StepCount, 1);
    EXPECT_LT(r.s.State.SimulationTime, r.s.Input.Stoptime);
    const auto firstMoi = r.File(".MOI");
    ASSERT_EQ(firstMoi.size(), 2u); // stopped right after a regular print-out: no final line
    EXPECT_EQ(r.s.Solver.PrintCount, 2);

    r.views.LetMessagesThrough = [] {};
    r.s.Input.Stoptime = 604800 * 2;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_EQ(r.freshStarts, 1);
    const auto moi = r.File(".MOI");
    ASSERT_EQ(moi.size(), 4u);
    EXPECT_EQ(moi[1], firstMoi[1]);
    EXPECT_EQ(moi[2].substr(0, 2), "3 ") << "the unused final print-out took number 2";
    EXPECT_EQ(moi[3].substr(0, 2), "4 ");
    const auto te2 = r.File(".TE2");
    EXPECT_EQ(te2.size(), 6u + 3u) << "no second header";
    EXPECT_EQ(te2[7].substr(0, 11), "3   604800 ");
}

TEST(RunSimulation, FreshStartAfterAContinuedRunRewritesTheFiles) {
    CaseRun r;
    r.s.Input.Stoptime = 1000;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    r.s.Input.Stoptime = 3000;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_GT(r.File(".MOI").size(), 3u);
    r.s.State.RestartPending = true;
    r.s.Input.Stoptime = 1;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_EQ(r.File(".MOI").size(), 2u);
    EXPECT_EQ(r.freshStarts, 2);
    EXPECT_EQ(r.s.Solver.StepCount, 1);
}

TEST(RunSimulation, StopsAboveRH999) {
    const struct {
        const char* name;
        bool showMaxRH;
        double wstart; // default curve: RH = w for w up to 1
        bool stops;
    } rows[] = {
        {"99.95 %", true, 0.9995, true},
        {"99.95 % without the window", false, 0.9995, true},
        {"99 %", true, 0.99, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConstantClimate c;
        c.Tout = c.Tin = 10;
        c.vout = c.vin = 0.009f; // keeps the wet cells wet for a few steps
        CaseRun r(KeltraRules(), c);
        r.s.Input.Layer[1].Wstart = row.wstart;
        r.s.Input.Stoptime = 4000;
        r.s.State.StopAtRH100 = true;
        r.s.State.ShowMaxRH = row.showMaxRH;
        ASSERT_EQ(r.Go(), row.stops ? RunOutcome::StoppedAtRH100 : RunOutcome::Completed);
        EXPECT_EQ(r.s.Solver.StepCount == 1, row.stops);
        EXPECT_TRUE(r.prompts.Messages.empty());
        EXPECT_EQ(r.raised > 0, row.showMaxRH);
    }
}

TEST(RunSimulation, ClimateRunningOutIsReportedAndTheRunGoesOn) {
    CaseRun r(KeltraRules());
    ConstantClimate{}.Apply(r.s.Climate, 2000); // records at 0 and 2000 s only
    r.s.Input.Stoptime = 4000;
    ASSERT_EQ(r.Go(), RunOutcome::ClimateDataRanOut);
    EXPECT_GE(r.s.State.SimulationTime, 4000);
    // Past 2000 s the pointer first moves to the last record silently, then beyond it.
    ASSERT_FALSE(r.prompts.Messages.empty());
    EXPECT_EQ(r.prompts.Messages[0].Text, "Climate data error, Climate pointer3!");
    EXPECT_EQ(r.prompts.Messages[0].Buttons, MsgButtons::Ok);
}

TEST(RunSimulation, OutputFileThatCannotBeCreated) {
    CaseRun r;
    // A folder in the way of the TE2 file.
    std::filesystem::create_directory(r.dir.Path() / "DEFAULT.TE2");
    r.dir.Write("DEFAULT.MOI", "old results\r\n");
    ASSERT_EQ(r.Go(), RunOutcome::OutputFilesFailed);
    ASSERT_EQ(r.prompts.Messages.size(), 1u);
    EXPECT_EQ(r.prompts.Messages[0].Text,
              "Output file " + r.dir.File("DEFAULT.TE2") +
                  " cannot be created: it is a folder, not a file. The run does not start.");
    EXPECT_EQ(r.prompts.Messages[0].Kind, MsgKind::Warning);
    EXPECT_TRUE(r.s.State.RestartPending);
    EXPECT_EQ(r.s.Solver.StepCount, 0);
    EXPECT_EQ(r.dir.Read("DEFAULT.MOI"), "old results\r\n") << "no file emptied";
    EXPECT_FALSE(std::filesystem::exists(r.dir.Path() / "DEFAULT.TEM"))
        << "files created by the attempt removed";
    EXPECT_FALSE(r.s.Run.RunActive);
}

TEST(RunSimulation, ClassicEditionWritesNoFinalPrintOut) {
    CaseRun r(OstrumRules());
    r.s.Input.Stoptime = 1000;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_GT(r.s.Solver.StepCount, 2);
    EXPECT_EQ(r.File(".MOI").size(), 2u);
    EXPECT_EQ(r.s.Solver.PrintCount, 1);
    // The stored temperature of the moisture limit follows the warmer surface at the end.
    EXPECT_EQ(r.s.Solver.StoredLimitTemperature, RightFaceTemperature(r.s.Solver, 5));
}

TEST(RunSimulation, ClassicEditionUpdatesCoefficientsOnlyOnAPressureChange) {
    CaseRun r(OstrumRules());
    r.s.Input.Stoptime = 20 * 900;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    const double limit = r.s.Solver.MoistureStepLimit;
    // Changing the film now shows only at the next coefficient update, which never comes.
    r.s.Input.FilmDvOut *= 10;
    r.s.Input.Stoptime += 20 * 900;
    ASSERT_EQ(r.Go(), RunOutcome::Completed);
    EXPECT_EQ(r.s.Solver.MoistureStepLimit, limit);

    CaseRun k;
    k.s.Input.Stoptime = 20 * 900;
    ASSERT_EQ(k.Go(), RunOutcome::Completed);
    const double keltraLimit = k.s.Solver.MoistureStepLimit;
    k.s.Input.FilmDvOut *= 10;
    k.s.Input.Stoptime += 20 * 900;
    ASSERT_EQ(k.Go(), RunOutcome::Completed);
    EXPECT_NE(k.s.Solver.MoistureStepLimit, keltraLimit);
}

TEST(RunSimulation, StoredLimitTemperatureIsClassicOnly) {
    for (bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "ostrum" : "keltra");
        Session s(classic ? OstrumRules() : KeltraRules());
        LoadDefaultCase(s);
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
        UpdateConductances(s.Input, s.Solver);
        s.Solver.Temperature[5] = 18;
        s.Solver.StoredLimitTemperature = -3;
        RefreshStoredLimitTemperature(s.Rules, s.Solver);
        EXPECT_EQ(s.Solver.StoredLimitTemperature, classic ? RightFaceTemperature(s.Solver, 5) : -3);
    }
}

TEST(ProgressTexts, SolvingWindowCaptions) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.State.SimulationTime = 302400;
    s.Solver.StepCount = 368;
    s.Solver.TimeStep = 820.8874231;
    const ProgressLabelTexts t = ProgressTexts(s);
    EXPECT_EQ(t.Done, "5 %");
    EXPECT_EQ(t.time1, "3 days  (84 h)");
    EXPECT_EQ(t.Iter, "368");
    EXPECT_EQ(t.dtstring, "820.8874 s");

    s.State.SimulationTime = 1800; // half an hour rounds to the even 0 h
    s.Solver.TimeStep = 150;
    EXPECT_EQ(ProgressTexts(s).time1, "0 days  (0 h)");
    EXPECT_EQ(ProgressTexts(s).dtstring, "150 s");
    s.Input.Stoptime = s.Input.Starttime; // no division by zero
    EXPECT_EQ(ProgressTexts(s).Done, "100 %");
}

TEST(MaxRHTexts, LabelTexts) {
    MaxRHRecord r;
    r.MaxRH = 0.8449f;
    r.MaxRHTime = 151200;
    r.MaxRHPosition = 0.0125f;
    r.MaxRHLayer = 2;
    const MaxRHLabelTexts t = MaxRHTexts(r);
    EXPECT_EQ(t.MaxRHStr, "Max RH=84 %");
    EXPECT_EQ(t.atTime, "t=1 days  (42 h)");
    EXPECT_EQ(t.atX, "x=0.0125 m (layer 2)");
}

TEST(MonitorCells, TracksTheLayerTimeAndPlace) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.NumLayers = 2;
    s.Input.Layer[1].Cells = 5;
    s.Input.Layer[2].Cells = 10;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    s.State.SimulationTime = 7200;
    s.Solver.MoistureContent[7] = 0.8;
    EXPECT_TRUE(MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run));
    EXPECT_FLOAT_EQ(s.MaxRH.MaxRH, 0.8f);
    EXPECT_EQ(s.MaxRH.MaxRHLayer, 2);
    EXPECT_EQ(s.MaxRH.MaxRHTime, 7200);
    EXPECT_EQ(s.MaxRH.MaxRHPosition, float(s.Solver.NodePosition[7]));
    EXPECT_NEAR(s.Solver.VapourContent[7], 0.8 * SaturationVapourContent(SaturationCurve::TwoBranch, 10),
                1e-15);
    // An unchanged humidity raises the single-precision maximum again only if it lies above it.
    s.State.SimulationTime = 9000;
    EXPECT_EQ(MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run), 0.8 > double(0.8f));
}

TEST(MonitorCells, CellsAtZeroNeverRaiseAndExactly999DoesNotStop) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    s.State.StopAtRH100 = true;
    EXPECT_FALSE(MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run));
    EXPECT_EQ(s.MaxRH.MaxRH, 0);
    // A lower branch through (1, 0.999): RH exactly 0.999 at w = 1.
    s.Solver.CellW1[2] = 1;
    s.Solver.CellW2[2] = 2;
    s.Solver.CellPhi1[2] = 0.999;
    s.Solver.MoistureContent[2] = 1;
    EXPECT_TRUE(MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run));
    EXPECT_FALSE(s.Run.StopRequested);
    s.Solver.MoistureContent[2] = 1.5;
    MonitorCells(s.Solver, s.Rules, s.State, s.MaxRH, s.Run);
    EXPECT_TRUE(s.Run.StopRequested);
}

} // namespace
