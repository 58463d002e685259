// The mesh and material table: display units, the cell count, the close check, the move-right
// wrap-around and a material chosen from the list.
#include <gtest/gtest.h>

#include "core/dialogs/LayerTable.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/EditionRules.h"

namespace {

struct Table {
    explicit Table(int layers) {
        SetDefaults(s.Input, s.State, s.Rules);
        in.NumLayers = layers;
    }
    Session s{KeltraRules()};
    TInputData& in = s.Input;
};

} // namespace

TEST(LayerTable, ColumnsAsTheTableShowsThem) {
    const auto& c = LayerTableColumns();
    const char* headings[] = {"Layer ",
                              "Length [m]",
                              "Cells",
                              "Material name (<=resize=>)",
                              "Dv [mm\u00b2/s]",
                              "Phi  [%]",
                              "w1 [kg/m\u00b3]",
                              "w2 [kg/m\u00b3]",
                              "w(start) [kg/m\u00b3]",
                              "",
                              "Lambda [W/(m\u00b7K)]",
                              "Capacity  [MJ/(m\u00b3\u00b7K)]",
                              "Tstart [\u00b0C]"};
    const int widths[] = {50, 54, 45, 138, 73, 47, 61, 63, 66, 17, 75, 75, 69};
    for (int i = 0; i < LayerColumnCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(c[i].Heading, headings[i]);
        EXPECT_EQ(c[i].Width, widths[i]);
    }
    // Editor ranges in the shown units.
    EXPECT_FALSE(ReadFieldText(c[ColCells].Rule, "51").Value);
    EXPECT_TRUE(ReadFieldText(c[ColCells].Rule, "50").Value);
    EXPECT_FALSE(ReadFieldText(c[ColPhi].Rule, "99.5").Value);
    EXPECT_FALSE(ReadFieldText(c[ColDv].Rule, "0").Value);
    EXPECT_FALSE(ReadFieldText(c[ColCapacity].Rule, "0").Value);
    EXPECT_TRUE(ReadFieldText(c[ColCapacity].Rule, "0.0001").Value);
    EXPECT_FALSE(ReadFieldText(c[ColTstart].Rule, "-100.01").Value);
    EXPECT_TRUE(ReadFieldText(c[ColLength].Rule, "-1").Value);
}

TEST(LayerTable, DvAndCapacityInDisplayUnitsWhileOpen) {
    Table t(2);
    t.in.Layer[1].Dv = 2e-6;
    t.in.Layer[1].Capacity = 1800000;
    t.in.Layer[3].Dv = 5e-6; // not in use: untouched
    LayersToDisplayUnits(t.in);
    EXPECT_DOUBLE_EQ(t.in.Layer[1].Dv, 2);
    EXPECT_EQ(MaskText(LayerTableColumns()[ColDv].Rule.Mask, t.in.Layer[1].Dv), "2.000");
    EXPECT_DOUBLE_EQ(t.in.Layer[1].Capacity, 1.8);
    EXPECT_DOUBLE_EQ(t.in.Layer[2].Dv, 18.3);
    EXPECT_DOUBLE_EQ(LayerCellValue(t.in.Layer[2], ColCapacity), 1);
    EXPECT_DOUBLE_EQ(t.in.Layer[3].Dv, 5e-6);
    LayersToStoredUnits(t.in);
    EXPECT_DOUBLE_EQ(t.in.Layer[1].Dv, 2e-6);
    EXPECT_DOUBLE_EQ(t.in.Layer[1].Capacity, 1800000);
    EXPECT_DOUBLE_EQ(t.in.Layer[2].Dv, 1.83e-5);
}

TEST(LayerTable, CellCountLabel) {
    Table t(3);
    EXPECT_EQ(CellCount(t.in), 15);
    EXPECT_EQ(CellCountCaption(CellCount(t.in)).Text, "N=15");
    EXPECT_FALSE(CellCountCaption(15).OverLimit);
    EXPECT_EQ(CellCountCaption(100).Text, "N=100");
    t.in.Layer[1].Cells = 50;
    t.in.Layer[2].Cells = 50;
    const CellCountLabel over = CellCountCaption(CellCount(t.in));
    EXPECT_EQ(over.Text, "N=105 (Max=100)");
    EXPECT_TRUE(over.OverLimit);
    // Counts from a data file cannot overflow the sum.
    t.in.Layer[1].Cells = 2147483647;
    t.in.Layer[2].Cells = 2147483647;
    EXPECT_EQ(CellCount(t.in), 2147483647LL * 2 + 5);
}

TEST(LayerTable, CloseCheckReportsTheFirstFailure) {
    const struct {
        const char* name;
        void (*edit)(TInputData&);
        const char* message;
    } rows[] = {
        {"defaults pass", [](TInputData&) {}, ""},
        {"105 cells", [](TInputData& in) { in.Layer[1].Cells = in.Layer[2].Cells = 50; },
         "Max number of cells is 100. There is now 105. Please reduce the number of cells."},
        {"too many cells before a zero length",
         [](TInputData& in) {
             in.Layer[1].Cells = 96;
             in.Layer[3].Length = 0;
         },
         "Max number of cells is 100. There is now 106. Please reduce the number of cells."},
        {"half a micrometre", [](TInputData& in) { in.Layer[2].Length = 0.0000005; },
         "Lengths should be larger than zero!"},
        {"ten micrometres pass", [](TInputData& in) { in.Layer[2].Length = 0.00001; }, ""},
        {"length before cells",
         [](TInputData& in) {
             in.Layer[1].Cells = 0;
             in.Layer[3].Length = 0;
         },
         "Lengths should be larger than zero!"},
        {"no cells in layer 1", [](TInputData& in) { in.Layer[1].Cells = 0; },
         "The number of cells in each layer must be between 1 and 100. Please reduce number in layer 1."},
        {"negative cells in layer 3", [](TInputData& in) { in.Layer[3].Cells = -4; },
         "The number of cells in each layer must be between 1 and 100. Please reduce number in layer 3."},
        {"cells before sorption",
         [](TInputData& in) {
             in.Layer[2].Cells = 0;
             in.Layer[1].W1 = 2;
         },
         "The number of cells in each layer must be between 1 and 100. Please reduce number in layer 2."},
        {"w1 equal to w2 in layer 2", [](TInputData& in) { in.Layer[2].W1 = in.Layer[2].W2 = 1; },
         "W2 has to be greater than W1 in layer 2."},
        {"w1 above w2 in layer 3", [](TInputData& in) { in.Layer[3].W1 = 3; },
         "W2 has to be greater than W1 in layer 3."},
        {"unused layers are not checked",
         [](TInputData& in) {
             in.Layer[4].Length = 0;
             in.Layer[4].Cells = 0;
         },
         ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Table t(3);
        r.edit(t.in);
        EXPECT_EQ(CheckTableMessage(t.in), r.message);
    }
}

TEST(LayerTable, MoveRightWrapsAround) {
    const struct {
        const char* name;
        GridCell from;
        int rowLimit;
        GridCell to;
    } rows[] = {
        {"next column", {1, ColLength}, 4, {1, ColCells}},
        {"over the spacer", {2, ColWstart}, 4, {2, ColLambda}},
        {"last column to the next row", {1, ColTstart}, 4, {2, ColLength}},
        {"last cell back to the first row", {3, ColTstart}, 4, {1, ColLength}},
        {"one row", {1, ColTstart}, 2, {1, ColLength}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(NextCellRight(r.from, r.rowLimit), r.to);
    }
}

TEST(LayerTable, ClientHeightFollowsTheRows) {
    const struct { int layers, height; } rows[] = {{1, 121}, {12, 396}, {13, 400}, {20, 400}, {0, 100}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.layers);
        EXPECT_EQ(TableClientHeight(r.layers, 26), r.height);
    }
}

TEST(LayerTable, MaterialFromTheListFillsSixProperties) {
    const struct {
        const char* name;
        const char* line;
        bool read;
    } rows[] = {
        {"plain line", "Brick 2 95 1 150 0.6 1.8", true},
        {"seven numbers", "Brick 1 2 95 1 150 0.6 1.8", true},
        {"tabs", "Brick\t2\t95\t1\t150\t0.6\t1.8", false},
        {"decimal commas", "Brick 2 95 1 150 0,6 1,8", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Table t(3);
        LayersToDisplayUnits(t.in);
        const TLayer before = t.in.Layer[3];
        std::array<float, 6> values{};
        ASSERT_EQ(ReadMaterialValues(r.line, values), r.read);
        if (!r.read) continue;
        TLayer& layer = t.in.Layer[3];
        ApplyMaterialValues(layer, values);
        layer.MaterialName.Text = MaterialNameFromLine(r.line);
        EXPECT_DOUBLE_EQ(layer.Dv, 2);
        EXPECT_DOUBLE_EQ(layer.Phi, 95);
        EXPECT_DOUBLE_EQ(layer.W1, 1);
        EXPECT_DOUBLE_EQ(layer.W2, 150);
        EXPECT_EQ(layer.Lambda, static_cast<double>(0.6f));
        EXPECT_EQ(layer.Capacity, static_cast<double>(1.8f));
        EXPECT_EQ(layer.MaterialName.Text, r.line);
        EXPECT_EQ(layer.Length, before.Length);
        EXPECT_EQ(layer.Cells, before.Cells);
        EXPECT_EQ(layer.Wstart, before.Wstart);
        EXPECT_EQ(layer.Tstart, before.Tstart);
        LayersToStoredUnits(t.in);
        EXPECT_NEAR(t.in.Layer[3].Dv, 2e-6, 1e-13);
        EXPECT_NEAR(t.in.Layer[3].Capacity, 1800000, 0.1);
    }
    const std::string longLine = "Calcium silicate brick, factory made, dried 1900 1.08 95 40 250 1 1.9";
    EXPECT_EQ(MaterialNameFromLine(longLine), longLine.substr(0, 50));
    EXPECT_EQ(MaterialNameFromLine(longLine).size(), 50u);
}

TEST(LayerTable, AMaterialSetIntoAStoredLayerIsConvertedAsTheTableConvertsIt) {
    Table t(1);
    TLayer layer = t.in.Layer[1];
    layer.Length = 0.15;
    layer.Wstart = 3;
    ASSERT_TRUE(SetLayerMaterial(layer, "Brick 2 95 1 150 0.6 1.8", 4));
    // The table's way: shown units, the list's single-precision values, stored units.
    LayersToDisplayUnits(t.in);
    std::array<float, 6> values{};
    ASSERT_TRUE(ReadMaterialValues("Brick 2 95 1 150 0.6 1.8", values));
    ApplyMaterialValues(t.in.Layer[1], values);
    LayersToStoredUnits(t.in);
    EXPECT_EQ(layer.Dv, t.in.Layer[1].Dv);
    EXPECT_EQ(layer.Capacity, t.in.Layer[1].Capacity);
    EXPECT_EQ(layer.Lambda, static_cast<double>(0.6f));
    EXPECT_NEAR(layer.Dv, 2e-6, 1e-13);
    EXPECT_NEAR(layer.Capacity, 1800000, 0.1);
    EXPECT_EQ(layer.W2, 150);
    EXPECT_EQ(layer.MaterialName.Text, "Brick 2 95 1 150 0.6 1.8");
    EXPECT_EQ(layer.MaterialName.MaterialIndex, 4);
    EXPECT_EQ(layer.Length, 0.15);
    EXPECT_EQ(layer.Wstart, 3);
    // A line without its six values changes nothing.
    const TLayer before = layer;
    EXPECT_FALSE(SetLayerMaterial(layer, "Brick 2 95 1 150", 5));
    EXPECT_EQ(layer.MaterialName.Text, before.MaterialName.Text);
    EXPECT_EQ(layer.Dv, before.Dv);
}
