#include <gtest/gtest.h>

#include "core/climate/ClimateFile.h"
#include "core/engine/ClimateLookup.h"
#include "core/engine/Moisture.h"
#include "support/Fixtures.h"

namespace {

struct LookupCase : SessionCase {
    explicit LookupCase(EditionRules rules = KeltraRules()) : SessionCase(std::move(rules)) {
        s.Solver.CellCount = 5;
        s.Solver.ClimatePointer = 1;
    }
    void Load(const std::string& text) { ReadClimateText(text, s.Climate, prompts); }
    // Looks the climate up at time t and returns the outdoor temperature then in force.
    double At(double t) {
        s.State.ClimateTime = t;
        ClimateLookup(s.Climate, s.Input, s.Rules, s.Solver, s.State.ClimateTime, prompts);
        return s.Solver.OutdoorTemperature;
    }
};

const char* ThreeRecords = "3\r\n"
                           "0 -5 20 500 10 0.006 0.009 2\r\n"
                           "3600 -6 21 0 0 0.005 0.008 3\r\n"
                           "7200 -7 22 0 0 0.004 0.007 4\r\n";

TEST(ClimateLookup, StepFunctionOverClosedIntervals) {
    LookupCase c;
    c.Load(ThreeRecords);
    EXPECT_EQ(c.At(0), -5);
    EXPECT_EQ(c.At(1800), -5);
    EXPECT_EQ(c.At(3600), -5); // the interval of record 1 is closed at its end
    EXPECT_EQ(c.s.Solver.ClimatePointer, 1);
    EXPECT_EQ(c.At(3600.5), -6);
    EXPECT_EQ(c.s.Solver.ClimatePointer, 2);
    EXPECT_EQ(c.At(7200), -6);
    EXPECT_EQ(c.At(7200.5), -6); // past the last record: nothing found, values stay
    EXPECT_EQ(c.s.Solver.ClimatePointer, 3);
    EXPECT_TRUE(c.prompts.Messages.empty());
    EXPECT_EQ(c.At(7300), -6);
    EXPECT_EQ(c.s.Solver.ClimatePointer, 4);
    EXPECT_EQ(c.prompts.Texts(), std::vector<std::string>{"Climate data error, Climate pointer4!"});
    EXPECT_EQ(c.At(7400), -6);
    EXPECT_EQ(c.prompts.Texts().back(), "Climate data error, Climate pointer5!");
}

TEST(ClimateLookup, BoundaryValuesAndAirNodes) {
    LookupCase c;
    c.Load(ThreeRecords);
    c.At(0);
    const TSolverState& sv = c.s.Solver;
    EXPECT_EQ(sv.IndoorTemperature, 20);
    EXPECT_EQ(sv.OutdoorVapourContent, static_cast<double>(0.006f));
    EXPECT_EQ(sv.IndoorVapourContent, static_cast<double>(0.009f));
    EXPECT_DOUBLE_EQ(sv.OutdoorRadiation, 400); // 0.8 x 500 W/m2
    EXPECT_DOUBLE_EQ(sv.IndoorRadiation, 0.01);
    EXPECT_EQ(sv.PressureDifference, 2);
    EXPECT_EQ(sv.Temperature[0], -5);
    EXPECT_EQ(sv.Temperature[6], 20);
    EXPECT_EQ(sv.VapourContent[0], sv.OutdoorVapourContent);
    EXPECT_EQ(sv.VapourContent[6], sv.IndoorVapourContent);
    EXPECT_EQ(sv.Temperature[5], 0); // cells are left to the solver
}

TEST(ClimateLookup, PointerOnlyMovesForwardAndTimesBeforeTheSeriesKeepValues) {
    LookupCase c;
    c.Load(ThreeRecords);
    c.At(5000);
    EXPECT_EQ(c.s.Solver.ClimatePointer, 2);
    EXPECT_EQ(c.At(100), -6); // an earlier time is not searched for backwards
    EXPECT_EQ(c.s.Solver.ClimatePointer, 3);

    LookupCase early;
    early.Load("3\r\n100 -1 0 0 0 0 0 0\r\n200 -2 0 0 0 0 0 0\r\n300 -3 0 0 0 0 0 0\r\n");
    early.s.Solver.OutdoorTemperature = 99;
    EXPECT_EQ(early.At(50), 99);
    EXPECT_EQ(early.s.Solver.ClimatePointer, 3);
    EXPECT_TRUE(early.prompts.Messages.empty());
}

TEST(ClimateLookup, FromAPointerBeyondAShorterFile) {
    LookupCase c;
    c.Load(ThreeRecords);
    c.s.Solver.ClimatePointer = 100; // a continued run after a longer file was loaded
    c.At(10);
    EXPECT_EQ(c.prompts.Texts(), std::vector<std::string>{"Climate data error, Climate pointer101!"});

    LookupCase empty; // no records at all: never reads an entry
    empty.At(0);
    EXPECT_EQ(empty.prompts.Texts(), std::vector<std::string>{"Climate data error, Climate pointer2!"});
}

TEST(ClimateLookup, AnnualCycle) {
    std::string year = "8761\r\n";
    for (int k = 1; k <= 8761; ++k)
        year += std::to_string((k - 1) * 3600) + " " + std::to_string(k) + " 20 0 0 0.005 0.008 0\r\n";

    LookupCase c;
    c.Load(year);
    c.s.Input.UseAnnualCyclicClimate = true;
    EXPECT_EQ(c.At(31536000), 8760); // the end of the year is still read
    EXPECT_EQ(c.s.Solver.ClimatePointer, 8760);
    const double dt = 120;
    EXPECT_EQ(c.At(31536000 + dt), 1);
    EXPECT_EQ(c.s.Solver.ClimatePointer, 1);
    EXPECT_DOUBLE_EQ(c.s.State.ClimateTime, dt);
    EXPECT_TRUE(c.prompts.Messages.empty());

    LookupCase plain; // without the annual cycle a later time is not wrapped
    plain.Load(year);
    plain.At(31536000);
    EXPECT_EQ(plain.At(31536000 + dt), 8760);
    EXPECT_EQ(plain.s.State.ClimateTime, 31536000 + dt);
    EXPECT_EQ(plain.s.Solver.ClimatePointer, 8761);
}

TEST(ClimateLookup, FixedMoistureSupply) {
    const struct {
        const char* name;
        bool classic;
        const char* tin;
        double expected;
    } rows[] = {
        {"below saturation at 20 C", false, "20", static_cast<double>(0.006f) + 0.004},
        {"limited to saturation at 5 C", false, "5", SaturationVapourContent(SaturationCurve::TwoBranch, 5)},
        {"classic edition has no limit", true, "5", static_cast<double>(0.006f) + 0.004},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        LookupCase c(r.classic ? OstrumRules() : KeltraRules());
        c.Load(std::string("2\r\n0 0 ") + r.tin + " 0 0 0.006 0.002 0\r\n3600 0 0 0 0 0 0 0\r\n");
        c.s.Input.UseFixedMoistureSupply = true;
        c.s.Input.MoistureSupply = 0.004;
        c.At(10);
        EXPECT_DOUBLE_EQ(c.s.Solver.IndoorVapourContent, r.expected);
        EXPECT_EQ(c.s.Solver.VapourContent[6], c.s.Solver.IndoorVapourContent);
    }

    // At a fresh start the first record is applied without the limit.
    LookupCase c;
    c.Load("2\r\n0 0 5 0 0 0.006 0.002 0\r\n3600 0 0 0 0 0 0 0\r\n");
    c.s.Input.UseFixedMoistureSupply = true;
    ApplyClimateRecord(c.s.Climate, c.s.Input, c.s.Rules, c.s.Solver, 1, false);
    EXPECT_DOUBLE_EQ(c.s.Solver.IndoorVapourContent, static_cast<double>(0.006f) + 0.004);
}

TEST(ClimateLookup, ClassicAbsorptionIsSinglePrecision) {
    LookupCase c(OstrumRules());
    c.Load(ThreeRecords);
    c.s.Input.SunAbsorptionOut = 0.8;
    c.At(0);
    EXPECT_EQ(c.s.Solver.OutdoorRadiation, static_cast<double>(0.8f) * 500);
}

} // namespace
