#include "classic/core/MeshTable.h"

#include "classic/core/LayerGrid.h"

namespace classic {

std::vector<LayerTableColumn> MeshColumns() {
    using K = LayerColumnKind;
    return {
        {"Layer", 60, K::LayerNumber, {}, ColLayer},
        {"Length [m]", 80, K::Real, MakeFieldRule("####.#####"), ColLength},
        {"Cells", 50, K::Integer, MakeFieldRule("iiiiii", -NoLimit, MaxCellsInEditor), ColCells},
    };
}

int MeshClientHeight(int numLayers) {
    return GridClientHeight(numLayers + 1, MeshPanelHeight);
}

} // namespace classic
