#include "classic/core/ThermalTable.h"

#include "classic/core/LayerGrid.h"

namespace classic {

std::vector<LayerTableColumn> ThermalColumns() {
    using K = LayerColumnKind;
    return {
        {"Layer", 60, K::LayerNumber, {}, ColLayer},
        {"Lambda [W/(m\u00b7K)]", 87, K::Real, MakeFieldRule("####.#####", -NoLimit, MaxLambdaInEditor),
         ColLambda},
        {"Capacity  [J/(m\u00b3\u00b7K)]", 87, K::Real, MakeFieldRule("#######.##"), ColCapacity},
        {"Tstart (\u00b0C)", 81, K::Real, MakeFieldRule("####.#####"), ColTstart},
    };
}

int DataTableClientHeight(int numLayers) {
    return GridClientHeight(numLayers + 2, TablePanelHeight);
}

} // namespace classic
