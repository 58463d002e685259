#pragma once
// The mesh and material table: one row per layer in use, each cell bound to one field of the
// layer. While the table is open, Dv and Capacity are held in the units it shows (mm2/s and
// MJ/(m3 K)); everything else is shown as held.
#include <array>
#include <cstdint>
#include <string>

#include "core/dialogs/PictureMask.h"

struct TInputData;
struct TLayer;

enum class LayerColumnKind { LayerNumber, Real, Integer, Material, Spacer };

struct LayerTableColumn {
    const char* Heading; // UTF-8
    int Width;           // [px] at 96 dpi
    LayerColumnKind Kind;
    NumericFieldRule Rule; // Real and Integer cells, in the shown unit
    int Field;             // the layer field a Real or Integer column shows, named by its LayerColumn
};

enum LayerColumn : int {
    ColLayer = 0,
    ColLength = 1,
    ColCells = 2,
    ColMaterial = 3,
    ColDv = 4,
    ColPhi = 5,
    ColW1 = 6,
    ColW2 = 7,
    ColWstart = 8,
    ColSpacer = 9,
    ColLambda = 10,
    ColCapacity = 11,
    ColTstart = 12,
    LayerColumnCount = 13,
};

inline constexpr int MaxCellsInEditor = 50; // the Cells editor's upper limit

const std::array<LayerTableColumn, LayerColumnCount>& LayerTableColumns();

// The number shown in a Real or Integer column of a layer, and the same field set from it;
// `field` names the layer field by its column in this table.
double LayerCellValue(const TLayer& layer, int field);
void SetLayerCellValue(TLayer& layer, int field, double value);

// Dv [m2/s] -> [mm2/s] and Capacity [J/(m3 K)] -> [MJ/(m3 K)] for the layers in use; and back.
void LayersToDisplayUnits(TInputData& in);
void LayersToStoredUnits(TInputData& in);

// Cells summed over the layers in use (64 bits: a data file may hold any 32-bit counts).
std::int64_t CellCount(const TInputData& in);

// "N=35", or "N=120 (Max=100)" shown on yellow.
struct CellCountLabel {
    std::string Text;
    bool OverLimit = false;
};
CellCountLabel CellCountCaption(std::int64_t cells);

// The first failing close check of the table, or empty when the table may close: the total of
// cells, then each layer's length, cells and w1 < w2, layer by layer from the outdoor side.
std::string CheckTableMessage(const TInputData& in);
// The same without the w1 < w2 check: the checks of the mesh alone.
std::string CheckMeshMessage(const TInputData& in);

// Where the move-right command (right arrow, Enter) takes the active cell: the next column to
// the right (the empty spacer column is passed over); from the last column to the first data
// column of the next row, and from the last row back to row 1. Rows are 1..rowLimit-1.
struct GridCell {
    int Row = 1;
    int Column = ColLength;
    bool operator==(const GridCell&) const = default;
};
GridCell NextCellRight(GridCell current, int rowLimit);

// Client height [px] of the table dialog for its rows: 25 per row plus heading and margin,
// between 100 and 400.
int TableClientHeight(int numLayers, int panelHeight);

// A material chosen from the list: Dv, Phi, W1, W2, Lambda and Capacity in display units,
// each the single-precision value read; Length, Cells, Wstart and Tstart stay.
void ApplyMaterialValues(TLayer& layer, const std::array<float, 6>& values);

// The material name a list line gives: its first 50 characters.
std::string MaterialNameFromLine(const std::string& line);

// A material of the list set into a layer held in stored units (Dv in m2/s, Capacity in
// J/(m3 K)), as choosing it in the table and closing the table do: the six values converted as
// the table converts them, the name and the item. False, the layer unchanged, when the line
// lacks its six numbers.
bool SetLayerMaterial(TLayer& layer, const std::string& line, int item);
