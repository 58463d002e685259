// The classic edition's dialog field logic: the three layer grids, the surface film and
// miscellaneous data fields, and the main window's texts.
#include <gtest/gtest.h>

#include "classic/core/FilmFields.h"
#include "classic/core/LayerGrid.h"
#include "classic/core/MeshTable.h"
#include "classic/core/MiscFields.h"
#include "classic/core/MoistureTable.h"
#include "classic/core/OstrumRules.h"
#include "classic/core/ProfileChart.h"
#include "classic/core/ThermalTable.h"
#include "core/app/FileCommands.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "support/Fixtures.h"

namespace {

struct ClassicFields : ::testing::Test, SessionCase {
    ClassicFields() : SessionCase(OstrumRules()) {}
};

const LayerTableColumn& ColumnOf(const std::vector<LayerTableColumn>& columns, int field) {
    for (const LayerTableColumn& c : columns)
        if (c.Field == field) return c;
    static const LayerTableColumn none{};
    return none;
}

} // namespace

TEST_F(ClassicFields, TitleAndCaptionsNameTheFiles) {
    EXPECT_EQ(MainWindowTitle(s), " OSTRUM - UNTITLED.DAT  ");
    EXPECT_EQ(OutputFileCaption(s.Rules, s.Input), "Change output file name - [DEFAULT]");
    EXPECT_EQ(ClimateFileCaption(s.Rules, s.Input), "Change climate file name - [CANADA.CLI]");
    s.State.CurrentFileName.clear();
    EXPECT_EQ(MainWindowTitle(s), " OSTRUM (no current filename)");
}

TEST_F(ClassicFields, ClientHeightsFollowTheLayers) {
    const struct {
        const char* name;
        int layers, mesh, table;
    } rows[] = {
        {"one layer", 1, 123, 130},
        {"eleven layers", 11, 373, 380},
        {"mesh just below the limit", 12, 398, 400},
        {"twenty layers", 20, 400, 400},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(classic::MeshClientHeight(r.layers), r.mesh);
        EXPECT_EQ(classic::DataTableClientHeight(r.layers), r.table);
    }
    EXPECT_EQ(classic::GridClientHeight(1, 0), 100); // raised to 100
}

TEST_F(ClassicFields, EnterWrapsToTheNextRow) {
    EXPECT_EQ(classic::NextGridCell({2, 1}, 2, 4), (GridCell{2, 2}));
    EXPECT_EQ(classic::NextGridCell({2, 2}, 2, 4), (GridCell{3, 1}));
    EXPECT_EQ(classic::NextGridCell({3, 5}, 5, 4), (GridCell{1, 1}));
}

TEST_F(ClassicFields, EditorLimits) {
    const struct {
        const char* name;
        std::vector<LayerTableColumn> columns;
        int field;
        double value;
        bool refused;
    } rows[] = {
        {"60 cells", classic::MeshColumns(), ColCells, 60, true},
        {"50 cells", classic::MeshColumns(), ColCells, 50, false},
        {"Lambda 60", classic::ThermalColumns(), ColLambda, 60, true},
        {"Lambda 50", classic::ThermalColumns(), ColLambda, 50, false},
        {"Capacity 1800000", classic::ThermalColumns(), ColCapacity, 1800000, false},
        {"Dv above 50 (x1E6)", classic::MoistureColumns(), ColDv, 50.001, true},
        {"Dv 1e-8 (x1E6)", classic::MoistureColumns(), ColDv, 1e-8, false},
        {"Phi 100", classic::MoistureColumns(), ColPhi, 100, false},
        {"Phi 0.5", classic::MoistureColumns(), ColPhi, 0.5, true},
        {"negative w(init)", classic::MoistureColumns(), ColWstart, -0.1, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(!RangeError(ColumnOf(r.columns, r.field).Rule, r.value).empty(), r.refused);
    }
}

TEST_F(ClassicFields, ShownTexts) {
    s.Input.Layer[1].Capacity = 1800000;
    s.Input.Layer[1].Dv = 2.5e-5;
    EXPECT_EQ(MaskText(ColumnOf(classic::ThermalColumns(), ColCapacity).Rule.Mask, s.Input.Layer[1].Capacity),
              "1800000.00");
    classic::DvToDisplayUnits(s.Input);
    EXPECT_EQ(MaskText(ColumnOf(classic::MoistureColumns(), ColDv).Rule.Mask, s.Input.Layer[1].Dv), "25.000");
    classic::DvToStoredUnits(s.Input);
    EXPECT_DOUBLE_EQ(s.Input.Layer[1].Dv, 2.5e-5);
    EXPECT_DOUBLE_EQ(s.Input.Layer[2].Dv, 1e-5); // a slot not in use is left alone
}

TEST_F(ClassicFields, MeshCheckLeavesW1AndW2Alone) {
    s.Input.NumLayers = 3;
    for (int k = 1; k <= 3; ++k)
        s.Input.Layer[k].W2 = s.Input.Layer[k].W1;
    EXPECT_EQ(CheckMeshMessage(s.Input), "");
    EXPECT_EQ(CheckTableMessage(s.Input), "W2 has to be greater than W1 in layer 1.");
    for (int k = 1; k <= 3; ++k)
        s.Input.Layer[k].Cells = 40;
    EXPECT_EQ(CheckMeshMessage(s.Input),
              "Max number of cells is 100. There is now 120. Please reduce the number of cells.");
}

TEST_F(ClassicFields, SurfaceFieldsShowTheFilmLayer) {
    const classic::FilmFields f = classic::LoadFilmFields(s.Input);
    EXPECT_EQ(MaskText(classic::FilmThicknessRule().Mask, f.ThicknessOut), "0.001200");
    EXPECT_EQ(MaskText(classic::FilmThicknessRule().Mask, f.ThicknessIn), "0.003800");
    EXPECT_EQ(MaskText(classic::FilmLambdaRule().Mask, f.LambdaOut), "0.029000");
    EXPECT_EQ(MaskText(classic::FilmDvRule().Mask, f.DvIn), "25.00");
    EXPECT_EQ(MaskText(classic::FilmAbsorptionRule().Mask, f.AbsorptionOut), "1.00000");

    classic::FilmFields edited = f;
    edited.DvOut = 12.5;
    edited.AbsorptionIn = 0.8;
    classic::StoreFilmFields(edited, s.Input);
    EXPECT_DOUBLE_EQ(s.Input.FilmDvOut, 12.5e-6);
    EXPECT_EQ(s.Input.SunAbsorptionIn, static_cast<double>(0.8f)); // a 32-bit real
    EXPECT_DOUBLE_EQ(s.Input.FilmThicknessIn, 0.0038);
    EXPECT_DOUBLE_EQ(s.Input.FilmLambdaOut, 0.029);

    EXPECT_FALSE(RangeError(classic::FilmThicknessRule(), 0).empty());
    EXPECT_TRUE(RangeError(classic::FilmThicknessRule(), 1e-5).empty());
    EXPECT_FALSE(RangeError(classic::FilmAbsorptionRule(), 1.5).empty());
}

TEST_F(ClassicFields, ResistanceInUnitsOf1E10) {
    MiscFields f = classic::LoadMiscFields(s.Input);
    EXPECT_EQ(MaskText(classic::AirFlowResistanceRule().Mask, f.Resistance), "1.000");
    EXPECT_DOUBLE_EQ(f.Temperature, 20);
    EXPECT_FALSE(RangeError(classic::AirFlowResistanceRule(), 0).empty());
    EXPECT_FALSE(RangeError(classic::AirFlowResistanceRule(), -1).empty());
    EXPECT_TRUE(RangeError(classic::AirFlowResistanceRule(), 0.001).empty());
    f.Resistance = 2.5;
    classic::StoreMiscFields(f, s.Input);
    EXPECT_DOUBLE_EQ(s.Input.AirFlowResistance, 2.5e10);
}

TEST_F(ClassicFields, ProfileChartThroughTheAir) {
    TSolverState& st = s.Solver;
    st.CellCount = 2;
    st.NodePosition[0] = 0;
    st.NodePosition[1] = 0.025;
    st.NodePosition[2] = 0.075;
    st.NodePosition[3] = 0.1;
    st.Temperature[1] = 5;
    st.Temperature[2] = 15;
    st.OutdoorTemperature = -10;
    st.IndoorTemperature = 20;
    const ProfileChartData d = classic::BuildProfileChart(s, {});
    ASSERT_EQ(d.Temperature.size(), 4u);
    EXPECT_EQ(d.Temperature.front().Y, -10);
    EXPECT_EQ(d.Temperature.back().Y, 20);
    EXPECT_EQ(d.Temperature[1].Y, 5);
    ASSERT_EQ(d.RH.size(), 2u);
    EXPECT_EQ(d.RH.front().X, 0.025);
    EXPECT_EQ(d.RH.back().X, 0.075);
    EXPECT_EQ(d.Vapour.size(), 4u);
    EXPECT_EQ(d.LeftAxisTitle, "Temperatures (°C)      v (g/m3)");
    EXPECT_EQ(
        classic::BuildProfileChart(s, {.Temperatures = false, .RH = true, .Vapour = true}).LeftAxisTitle,
        "      v (g/m3)");
}
