#include <gtest/gtest.h>

#include <vector>

#include "core/app/MouldPlaces.h"
#include "core/engine/Mesh.h"
#include "core/engine/ProfileCsv.h"
#include "support/Fixtures.h"

namespace {

TEST(ParseMouldPlace, PlacesClassesAndDeclines) {
    const struct {
        const char* text;
        bool ok;
        std::vector<std::string> names;
        double decline;
    } rows[] = {
        {"cell=5,class=sensitive", true, {"cell5_sensitive"}, 1},
        {"class=resistant,x=0.02725,decline=0.5", true, {"x0.02725_resistant"}, 0.5},
        {"interface=2,class=very-sensitive",
         true,
         {"interface2_out_very_sensitive", "interface2_in_very_sensitive"},
         1},
        {"cell=5", false, {}, 0},                       // no class
        {"class=sensitive", false, {}, 0},              // no place
        {"cell=5,x=0.1,class=sensitive", false, {}, 0}, // two places
        {"cell=0,class=sensitive", false, {}, 0},       // cells count from 1
        {"x=-0.1,class=sensitive", false, {}, 0},       // outside the wall
        {"cell=5,class=pine", false, {}, 0},            // unknown class
        {"cell=5,class=sensitive,decline=-1", false, {}, 0},
        {"cell=5,class=sensitive,colour=red", false, {}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        std::string error;
        const auto place = ParseMouldPlace(r.text, error);
        ASSERT_EQ(place.has_value(), r.ok) << error;
        if (!r.ok) {
            EXPECT_NE(error.find(r.text), std::string::npos) << "the message names the option: " << error;
            continue;
        }
        EXPECT_EQ(MouldPlaceNames(*place), r.names);
        EXPECT_EQ(place->Decline, r.decline);
    }
    std::string error;
    ParseMouldPlace("cell=5,class=pine", error);
    EXPECT_NE(error.find("very-sensitive, sensitive, medium-resistant or resistant"), std::string::npos)
        << error;
}

// Layers of 2, 0 and 3 cells of 0.02 m: centres 0.01, 0.03 | 0.05, 0.07, 0.09.
struct Wall {
    Wall() : s(KeltraRules()) {
        LoadDefaultCase(s);
        s.Input.NumLayers = 3;
        const int cells[] = {2, 0, 3};
        for (int j = 1; j <= 3; ++j) {
            s.Input.Layer[j] = s.Input.Layer[1];
            s.Input.Layer[j].Cells = cells[j - 1];
            s.Input.Layer[j].Length = 0.02 * cells[j - 1];
        }
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    }
    std::optional<std::vector<MouldPlace>> Find(const char* text, std::string& error) const {
        const auto request = ParseMouldPlace(text, error);
        EXPECT_TRUE(request) << error;
        return FindMouldPlaces({*request}, s.Solver, s.Input.NumLayers, error);
    }
    Session s;
};

TEST(FindMouldPlaces, CellsOfTheMesh) {
    const struct {
        const char* text;
        std::vector<int> cells; // empty: refused
    } rows[] = {
        {"cell=5,class=sensitive", {5}},
        {"cell=6,class=sensitive", {}},
        {"x=0.06,class=sensitive", {3}}, // 0.05 and 0.07 are as near: the first
        {"x=0.5,class=sensitive", {5}},
        {"interface=1,class=sensitive", {2, 3}}, // layer 2 has no cells: layers 1 and 3 meet
        {"interface=2,class=sensitive", {2, 3}},
        {"interface=3,class=sensitive", {}}, // the indoor surface is no interface
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        Wall w;
        std::string error;
        const auto places = w.Find(r.text, error);
        if (r.cells.empty()) {
            EXPECT_FALSE(places);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(places) << error;
        std::vector<int> cells;
        for (const auto& p : *places)
            cells.push_back(p.Cell);
        EXPECT_EQ(cells, r.cells);
    }
}

TEST(MouldWatch, EqualsTheSeriesOfTheSameConditions) {
    // Warm and humid for two days, then dry: the index of the watch equals the series'.
    Wall w;
    std::string error;
    const auto places = w.Find("cell=1,class=very-sensitive,decline=0.5", error);
    ASSERT_TRUE(places) << error;
    MouldWatch watch;
    watch.Start(*places);
    std::vector<double> time, T, RH;
    TSolverState& st = w.s.Solver;
    for (int h = 0; h <= 96; ++h) {
        st.Temperature[1] = 22;
        st.MoistureContent[1] = h < 48 ? 0.9 * st.CellW2[1] : 0.2 * st.CellW1[1];
        watch.Observe(st, h * 3600.0);
        const ProfileConditions c = ProfileCellConditions(st, 1);
        time.push_back(ProfileTime(h * 3600.0));
        T.push_back(c.T);
        RH.push_back(c.RH);
    }
    const MouldSeries series = MouldIndexSeries(time, T, RH, MouldSensitivity::VerySensitive, 0.5);
    const auto results = watch.Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_GT(series.MaxM, 0.05);
    EXPECT_EQ(results[0].MaxM, series.MaxM);
    EXPECT_EQ(results[0].MaxTime, series.MaxTime);
    EXPECT_FALSE(watch.CoarseInterval());
    watch.Observe(st, 96 * 3600.0 + 3600.5);
    EXPECT_FALSE(watch.CoarseInterval()) << "a print-out a little late is still hourly";
    watch.Observe(st, 200 * 3600.0);
    EXPECT_TRUE(watch.CoarseInterval());
}

} // namespace
