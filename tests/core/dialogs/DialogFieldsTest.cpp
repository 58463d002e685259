// What the single-value dialogs show when they open and store when they close.
#include <gtest/gtest.h>

#include "core/dialogs/FilmFields.h"
#include "core/dialogs/LayersFields.h"
#include "core/dialogs/MiscFields.h"
#include "core/dialogs/MoistureSupplyFields.h"
#include "core/dialogs/TimeFields.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/EditionRules.h"

namespace {

struct Defaults {
    Defaults() { SetDefaults(s.Input, s.State, s.Rules); }
    Session s{KeltraRules()};
    TInputData& in = s.Input;
};

} // namespace

TEST(LayersFields, SetsOnlyTheNumberOfLayers) {
    Defaults d;
    EXPECT_EQ(MaxLayerCaption(), "(Max 20)");
    EXPECT_DOUBLE_EQ(LoadLayersField(d.in), 1);
    d.in.Layer[4].Length = 0.25;
    StoreLayersField(5, d.in);
    StoreLayersField(2, d.in);
    EXPECT_EQ(d.in.NumLayers, 2);
    StoreLayersField(5, d.in);
    EXPECT_EQ(d.in.NumLayers, 5);
    EXPECT_DOUBLE_EQ(d.in.Layer[4].Length, 0.25);
    EXPECT_DOUBLE_EQ(d.in.Layer[5].Length, 0.1);
    EXPECT_FALSE(ReadFieldText(NumLayersRule(), "21").Value);
    EXPECT_TRUE(ReadFieldText(NumLayersRule(), "20").Value);
}

TEST(FilmFields, ShowsResistancesAndStoresThemThroughTheThickness) {
    const struct {
        const char* name;
        double lambdaOut, dvIn; // as held before opening
        double shownThermal, shownVapour;
        double storedLambda, storedDv; // after an open and close
    } rows[] = {
        {"defaults", 0.025, 2.77777778E-6, 0.04, 360, 0.001 / 0.04, 0.001 / 360},
        {"conductivity above the stand-in", 5000, 2.77777778E-6, 0.0, 360, 1000, 0.001 / 360},
        {"stand-ins themselves", 1000, 100, 0.0, 0, 1000, 100},
        {"diffusivity above the stand-in", 0.025, 150, 0.04, 0, 0.001 / 0.04, 100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Defaults d;
        d.in.FilmLambdaOut = r.lambdaOut;
        d.in.FilmDvIn = r.dvIn;
        const FilmFields f = LoadFilmFields(d.in);
        EXPECT_DOUBLE_EQ(f.ThermalOut, r.shownThermal);
        EXPECT_DOUBLE_EQ(f.VapourIn, r.shownVapour);
        StoreFilmFields(f, d.in);
        EXPECT_DOUBLE_EQ(d.in.FilmLambdaOut, r.storedLambda);
        EXPECT_DOUBLE_EQ(d.in.FilmDvIn, r.storedDv);
        EXPECT_DOUBLE_EQ(d.in.FilmThicknessOut, 0.001);
        EXPECT_DOUBLE_EQ(d.in.FilmThicknessIn, 0.001);
    }
}

TEST(FilmFields, DefaultsOpenAndCloseToTheRoundResistances) {
    Defaults d;
    const FilmFields f = LoadFilmFields(d.in);
    EXPECT_DOUBLE_EQ(f.ThermalOut, 0.04);
    EXPECT_DOUBLE_EQ(f.ThermalIn, 0.13);
    EXPECT_DOUBLE_EQ(f.VapourOut, 60);
    EXPECT_DOUBLE_EQ(f.VapourIn, 360);
    EXPECT_DOUBLE_EQ(f.AbsorptionOut, 0.8);
    EXPECT_DOUBLE_EQ(f.AbsorptionIn, 0.0);
    StoreFilmFields(f, d.in);
    EXPECT_DOUBLE_EQ(d.in.FilmLambdaOut, 0.001 / 0.04);
    EXPECT_DOUBLE_EQ(d.in.FilmLambdaIn, 0.001 / 0.13);
    EXPECT_DOUBLE_EQ(d.in.FilmDvOut, 0.001 / 60);
    EXPECT_DOUBLE_EQ(d.in.FilmDvIn, 0.001 / 360);
    EXPECT_DOUBLE_EQ(d.in.SunAbsorptionOut, 0.8);
    EXPECT_EQ(d.in.SunAbsorptionIn, 0.0);

    // A zero outdoor resistance is the stand-in, and opens again as 0.00.
    FilmFields zero = f;
    zero.ThermalOut = 0;
    StoreFilmFields(zero, d.in);
    EXPECT_EQ(d.in.FilmLambdaOut, 1000);
    EXPECT_EQ(LoadFilmFields(d.in).ThermalOut, 0.0);
    EXPECT_FALSE(ReadFieldText(FilmAbsorptionRule(), "1.5").Value);
    EXPECT_FALSE(ReadFieldText(FilmThermalRule(), "-").Value);
}

TEST(MiscFields, ResistanceInMPaAndTheNearZeroWarning) {
    Defaults d;
    EXPECT_DOUBLE_EQ(LoadMiscFields(d.in).Resistance, 10000);
    EXPECT_DOUBLE_EQ(LoadMiscFields(d.in).Temperature, 20);

    d.in.AirFlowResistance = 1234567.8;
    const MiscFields f = LoadMiscFields(d.in);
    EXPECT_DOUBLE_EQ(f.Resistance, 1.235);
    StoreMiscFields(f, d.in);
    EXPECT_DOUBLE_EQ(d.in.AirFlowResistance, 1235000);

    StoreMiscFields({-5, -12.5}, d.in);
    EXPECT_DOUBLE_EQ(d.in.AirFlowResistance, -5000000);
    EXPECT_DOUBLE_EQ(d.in.ReferenceTemperature, -12.5);

    const struct {
        double shown;
        bool refused;
    } rows[] = {{0, true},      {0.0005, true}, {-0.0005, true}, {0.001, true},
                {-0.001, true}, {0.002, false}, {-0.002, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        EXPECT_EQ(MiscCloseMessage({r.shown, 20}).empty(), !r.refused);
    }
    EXPECT_EQ(MiscCloseMessage({0, 20}),
              "Pressure resistance over wall must not be close to zero. Values should be smaller than -0.001 "
              "or greater than +0.001.");
    EXPECT_FALSE(ReadFieldText(ReferenceTemperatureRule(), "-300").Value);
    EXPECT_TRUE(ReadFieldText(AirFlowResistanceRule(), "-5").Value);
}

TEST(TimeFields, ShowsTheTimesInEachUnit) {
    Defaults d;
    const struct {
        TimeUnit unit;
        double start, stop, startPrint, interval;
    } rows[] = {
        {TimeUnit::Days, 0, 70, 0, 7},
        {TimeUnit::Hours, 0, 1680, 0, 168},
        {TimeUnit::Seconds, 0, 6048000, 0, 604800},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.unit));
        const TimeFields f = LoadTimeFields(d.in, r.unit);
        EXPECT_DOUBLE_EQ(f.Start, r.start);
        EXPECT_DOUBLE_EQ(f.Stop, r.stop);
        EXPECT_DOUBLE_EQ(f.StartPrint, r.startPrint);
        EXPECT_DOUBLE_EQ(f.Interval, r.interval);
    }
    EXPECT_EQ(std::string(TimePicture(TimeUnit::Days)), "####.#######");
    EXPECT_EQ(std::string(TimePicture(TimeUnit::Hours)), "######.######");
    EXPECT_EQ(std::string(TimePicture(TimeUnit::Seconds)), "#########");
}

TEST(TimeFields, StoresInSecondsAndChecksStartBeforeStop) {
    Defaults d;
    TimeFields days = LoadTimeFields(d.in, TimeUnit::Days);
    days.Stop = 10;
    StoreTimeFields(days, TimeUnit::Days, d.in);
    EXPECT_DOUBLE_EQ(d.in.Stoptime, 864000);
    EXPECT_DOUBLE_EQ(d.in.Printinterval, 604800);

    d.in.Startprinttime = 0.4;
    EXPECT_EQ(LoadTimeFields(d.in, TimeUnit::Seconds).StartPrint, 0.0);
    EXPECT_DOUBLE_EQ(LoadTimeFields(d.in, TimeUnit::Hours).StartPrint, 0.000111);
    StoreTimeFields(LoadTimeFields(d.in, TimeUnit::Seconds), TimeUnit::Seconds, d.in);
    EXPECT_EQ(d.in.Startprinttime, 0.0);

    EXPECT_EQ(TimeCloseMessage({5, 5, 0, 1}), "Start time must be smaller than stop time.");
    EXPECT_EQ(TimeCloseMessage({6, 5, 0, 1}), "Start time must be smaller than stop time.");
    EXPECT_EQ(TimeCloseMessage({5, 5.0000001, 0, 1}), "");
    EXPECT_FALSE(ReadFieldText(StopTimeRule(TimeUnit::Seconds), "0").Value);
    EXPECT_TRUE(ReadFieldText(StartTimeRule(TimeUnit::Seconds), "0").Value);
}

TEST(MoistureSupplyFields, SupplyInGramsAndTheChoice) {
    Defaults d;
    MoistureSupplyFields f = LoadMoistureSupplyFields(d.in);
    EXPECT_FALSE(f.Fixed);
    EXPECT_DOUBLE_EQ(f.Supply, 4);

    f.Fixed = true;
    f.Supply = 2.5;
    StoreMoistureSupplyFields(f, d.in);
    EXPECT_DOUBLE_EQ(d.in.MoistureSupply, 0.0025);
    EXPECT_TRUE(d.in.UseFixedMoistureSupply);

    d.in.MoistureSupply = 0.0012346;
    f = LoadMoistureSupplyFields(d.in);
    EXPECT_DOUBLE_EQ(f.Supply, 1.235);
    f.Fixed = false;
    StoreMoistureSupplyFields(f, d.in);
    EXPECT_DOUBLE_EQ(d.in.MoistureSupply, 0.001235);
    EXPECT_FALSE(d.in.UseFixedMoistureSupply);
    EXPECT_FALSE(ReadFieldText(MoistureSupplyRule(), "-1").Value);
}
