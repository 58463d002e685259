// The main window's drawing of the case: layers to scale with a minimum width, their labels,
// the climate file and the period.
#include <gtest/gtest.h>

#include "core/app/ConstructionSketch.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"

namespace {

TInputData Layers(std::initializer_list<double> lengths) {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = static_cast<int>(lengths.size());
    int i = 1;
    for (double l : lengths)
        s.Input.Layer[i++].Length = l;
    return s.Input;
}

} // namespace

TEST(ConstructionSketch, LayersToScaleWithAMinimumWidth) {
    const struct {
        const char* name;
        std::vector<double> lengths;
        std::vector<double> widths;
    } rows[] = {
        {"two layers 3:1", {0.3, 0.1}, {300, 100}},
        {"a film beside a wall", {0.0002, 0.2}, {20, 380}},
        {"two films and a board", {0.0001, 0.1, 0.0001}, {20, 360, 20}},
        {"too many for the room", {0.1, 0.1, 0.1, 0.1, 0.1}, {80, 80, 80, 80, 80}},
        {"a layer without length", {0.0, 0.1}, {20, 380}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TInputData in = Layers({});
        in.NumLayers = static_cast<int>(r.lengths.size());
        for (std::size_t i = 0; i < r.lengths.size(); ++i)
            in.Layer[i + 1].Length = r.lengths[i];
        const double minBand = r.lengths.size() == 5 ? 100 : 20;
        const ConstructionSketch sketch = SketchConstruction(in, 400, minBand);
        ASSERT_EQ(sketch.Bands.size(), r.widths.size());
        double left = 0;
        for (std::size_t i = 0; i < r.widths.size(); ++i) {
            EXPECT_NEAR(sketch.Bands[i].Width, r.widths[i], 1e-9);
            EXPECT_NEAR(sketch.Bands[i].Left, left, 1e-9);
            left += sketch.Bands[i].Width;
        }
    }
}

TEST(ConstructionSketch, LabelsAndLinesBelow) {
    TInputData in = Layers({0.25, 0.012});
    in.Layer[1].MaterialName.Text = "Clay brick";
    const ConstructionSketch sketch = SketchConstruction(in, 400, 20);
    EXPECT_EQ(sketch.Bands[0].Name, "Clay brick");
    EXPECT_EQ(sketch.Bands[0].Thickness, "0.25 m");
    EXPECT_EQ(sketch.Bands[1].Thickness, "0.012 m");
    EXPECT_EQ(sketch.ClimateLine, "Climate: CANADA.CLI");
    EXPECT_EQ(sketch.PeriodLine, "Simulated: 0 to 70 days");
    in.Starttime = 43200;
    in.Stoptime = 864000;
    EXPECT_EQ(SketchConstruction(in, 400, 20).PeriodLine, "Simulated: 0.5 to 10 days");
}
