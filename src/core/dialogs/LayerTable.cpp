#include "core/dialogs/LayerTable.h"

#include <cmath>

#include "core/dialogs/MaterialList.h"
#include "core/model/InputData.h"

namespace {

constexpr double Mm2PerM2 = 1e6;       // Dv [mm2/s] per [m2/s]
constexpr double JPerMJ = 1e6;         // Capacity [J/(m3 K)] per [MJ/(m3 K)]
constexpr double ShortestLayer = 1e-6; // [m]
constexpr int RowHeight = 25;          // [px]

} // namespace

const std::array<LayerTableColumn, LayerColumnCount>& LayerTableColumns() {
    using K = LayerColumnKind;
    static const std::array<LayerTableColumn, LayerColumnCount> columns = {{
        {"Layer ", 50, K::LayerNumber, {}, ColLayer},
        {"Length [m]", 54, K::Real, MakeFieldRule("####.#####"), ColLength},
        {"Cells", 45, K::Integer, MakeFieldRule("iiiiii", -NoLimit, MaxCellsInEditor), ColCells},
        {"Material name (<=resize=>)", 138, K::Material, {}, ColMaterial},
        {"Dv [mm\u00b2/s]", 73, K::Real, MakeFieldRule("######.###", 1e-8), ColDv},
        {"Phi  [%]", 47, K::Real, MakeFieldRule("##.##", 1, 99), ColPhi},
        {"w1 [kg/m\u00b3]", 61, K::Real, MakeFieldRule("####.#####", 0), ColW1},
        {"w2 [kg/m\u00b3]", 63, K::Real, MakeFieldRule("####.#####", 0), ColW2},
        {"w(start) [kg/m\u00b3]", 66, K::Real, MakeFieldRule("####.#####", 0), ColWstart},
        {"", 17, K::Spacer, {}, ColSpacer},
        {"Lambda [W/(m\u00b7K)]", 75, K::Real, MakeFieldRule("####.####", 0), ColLambda},
        {"Capacity  [MJ/(m\u00b3\u00b7K)]", 75, K::Real, MakeFieldRule("####.####", 0.0001, 9999),
         ColCapacity},
        {"Tstart [\u00b0C]", 69, K::Real, MakeFieldRule("####.##", -100), ColTstart},
    }};
    return columns;
}

double LayerCellValue(const TLayer& layer, int field) {
    switch (field) {
    case ColLength:
        return layer.Length;
    case ColCells:
        return layer.Cells;
    case ColDv:
        return layer.Dv;
    case ColPhi:
        return layer.Phi;
    case ColW1:
        return layer.W1;
    case ColW2:
        return layer.W2;
    case ColWstart:
        return layer.Wstart;
    case ColLambda:
        return layer.Lambda;
    case ColCapacity:
        return layer.Capacity;
    case ColTstart:
        return layer.Tstart;
    default:
        return 0;
    }
}

void SetLayerCellValue(TLayer& layer, int field, double value) {
    switch (field) {
    case ColLength:
        layer.Length = value;
        break;
    case ColCells:
        layer.Cells = static_cast<std::int32_t>(std::lround(value));
        break;
    case ColDv:
        layer.Dv = value;
        break;
    case ColPhi:
        layer.Phi = value;
        break;
    case ColW1:
        layer.W1 = value;
        break;
    case ColW2:
        layer.W2 = value;
        break;
    case ColWstart:
        layer.Wstart = value;
        break;
    case ColLambda:
        layer.Lambda = value;
        break;
    case ColCapacity:
        layer.Capacity = value;
        break;
    case ColTstart:
        layer.Tstart = value;
        break;
    default:
        break;
    }
}

void LayersToDisplayUnits(TInputData& in) {
    for (int i = 1; i <= in.NumLayers; ++i)
        in.Layer[i].Dv *= Mm2PerM2;
    for (int i = 1; i <= in.NumLayers; ++i)
        in.Layer[i].Capacity *= 1e-6;
}

void LayersToStoredUnits(TInputData& in) {
    for (int i = 1; i <= in.NumLayers; ++i)
        in.Layer[i].Dv *= 1e-6;
    for (int i = 1; i <= in.NumLayers; ++i)
        in.Layer[i].Capacity *= JPerMJ;
}

std::int64_t CellCount(const TInputData& in) {
    std::int64_t n = 0;
    for (int i = 1; i <= in.NumLayers; ++i)
        n += in.Layer[i].Cells;
    return n;
}

CellCountLabel CellCountCaption(std::int64_t cells) {
    if (cells <= MaxCells) return {"N=" + std::to_string(cells), false};
    return {"N=" + std::to_string(cells) + " (Max=" + std::to_string(MaxCells) + ")", true};
}

std::string CheckTableMessage(const TInputData& in) {
    if (std::string message = CheckMeshMessage(in); !message.empty()) return message;
    for (int k = 1; k <= in.NumLayers; ++k)
        if (in.Layer[k].W1 >= in.Layer[k].W2)
            return "W2 has to be greater than W1 in layer " + std::to_string(k) + ".";
    return {};
}

std::string CheckMeshMessage(const TInputData& in) {
    const std::int64_t n = CellCount(in);
    if (n > MaxCells)
        return "Max number of cells is " + std::to_string(MaxCells) + ". There is now " + std::to_string(n) +
               ". Please reduce the number of cells.";
    for (int k = 1; k <= in.NumLayers; ++k)
        if (in.Layer[k].Length < ShortestLayer) return "Lengths should be larger than zero!";
    for (int k = 1; k <= in.NumLayers; ++k)
        if (in.Layer[k].Cells < 1 || in.Layer[k].Cells > MaxCells)
            return "The number of cells in each layer must be between 1 and " + std::to_string(MaxCells) +
                   ". Please reduce number in layer " + std::to_string(k) + ".";
    return {};
}

GridCell NextCellRight(GridCell current, int rowLimit) {
    if (current.Column < ColTstart) {
        int column = current.Column + 1;
        if (column == ColSpacer) ++column;
        return {current.Row, column};
    }
    const int row = current.Row + 1 >= rowLimit ? 1 : current.Row + 1;
    return {row, ColLength};
}

int TableClientHeight(int numLayers, int panelHeight) {
    const int height = RowHeight * (numLayers + 2) + panelHeight + 20;
    if (height < 100) return 100;
    if (height >= 400) return 400;
    return height;
}

void ApplyMaterialValues(TLayer& layer, const std::array<float, 6>& values) {
    layer.Dv = values[0];
    layer.Phi = values[1];
    layer.W1 = values[2];
    layer.W2 = values[3];
    layer.Lambda = values[4];
    layer.Capacity = values[5];
}

std::string MaterialNameFromLine(const std::string& line) {
    return line.substr(0, MaterialNameLength);
}

bool SetLayerMaterial(TLayer& layer, const std::string& line, int item) {
    std::array<float, 6> values{};
    if (!ReadMaterialValues(line, values)) return false;
    // The table's own way: the layer in shown units, the list's values in, back to stored units.
    TInputData one;
    one.NumLayers = 1;
    one.Layer[1] = layer;
    LayersToDisplayUnits(one);
    ApplyMaterialValues(one.Layer[1], values);
    one.Layer[1].MaterialName.Text = MaterialNameFromLine(line);
    one.Layer[1].MaterialName.MaterialIndex = item;
    LayersToStoredUnits(one);
    layer = one.Layer[1];
    return true;
}
