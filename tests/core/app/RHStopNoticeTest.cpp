// The line the max-RH window shows after a run stopped at RH 100 %, and where it looks.
#include <gtest/gtest.h>

#include "core/app/RHStopNotice.h"
#include "core/engine/Mesh.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"

namespace {

// Two layers of 5 cells; the second at capillary saturation.
struct WetCase {
    WetCase() {
        SetDefaults(s.Input, s.State, s.Rules);
        s.Input.NumLayers = 2;
        s.Input.Layer[2].Wstart = s.Input.Layer[2].W2;
        InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    }
    Session s{KeltraRules()};
};

} // namespace

TEST(RHStopNotice, TheLineSaysWhenAndWhere) {
    EXPECT_EQ(RHStopLine({151200, 0.0125, 2}),
              "Stopped: RH above 99.9 % at t=1 days (42 h), x=0.0125 m (layer 2)");
    EXPECT_EQ(RHStopLine({0, 0.01, 1}), "Stopped: RH above 99.9 % at t=0 days (0 h), x=0.01 m (layer 1)");
}

TEST(RHStopNotice, PlaceFromTheRecordOrTheWettestCell) {
    WetCase c;
    MaxRHRecord record;
    record.MaxRH = 0.9995f;
    record.MaxRHTime = 7200;
    record.MaxRHPosition = 0.15f;
    record.MaxRHLayer = 2;
    const struct {
        const char* name;
        bool tracked;
        float maxRH;
        double time, position;
        int layer;
    } rows[] = {
        {"tracked maximum above the limit", true, 0.9995f, 7200, double(0.15f), 2},
        {"not tracked: the first wettest cell", false, 0.9995f, 3600, c.s.Solver.NodePosition[6], 2},
        {"tracked but below the limit", true, 0.95f, 3600, c.s.Solver.NodePosition[6], 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        record.MaxRH = r.maxRH;
        const auto place = FindRHStopPlace(record, r.tracked, c.s.Solver, 3600);
        ASSERT_TRUE(place.has_value());
        EXPECT_DOUBLE_EQ(place->Time, r.time);
        EXPECT_DOUBLE_EQ(place->Position, r.position);
        EXPECT_EQ(place->Layer, r.layer);
    }
    // Nothing above the limit: the run stopped for another reason.
    c.s.Input.Layer[2].Wstart = c.s.Input.Layer[1].Wstart;
    InitialiseSolver(c.s.Input, c.s.Climate, c.s.Rules, c.s.Solver, c.s.State);
    EXPECT_FALSE(FindRHStopPlace(MaxRHRecord{}, false, c.s.Solver, 3600).has_value());
}
