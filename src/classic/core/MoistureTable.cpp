#include "classic/core/MoistureTable.h"

#include "core/model/InputData.h"

namespace classic {

std::vector<LayerTableColumn> MoistureColumns() {
    using K = LayerColumnKind;
    return {
        {"Layer ", 60, K::LayerNumber, {}, ColLayer},
        {"Dv [m2/s] (*1E6)", 87, K::Real, MakeFieldRule("######.###", 1e-8, MaxDvInEditor), ColDv},
        {"Phi  [%]", 51, K::Real, MakeFieldRule("#######.##", 1, 100), ColPhi},
        {"w1 [kg/m3]", 72, K::Real, MakeFieldRule("####.#####", 0), ColW1},
        {"w2 [kg/m3]", 71, K::Real, MakeFieldRule("####.#####", 0), ColW2},
        {"w(init) [kg/m3]", 72, K::Real, MakeFieldRule("####.#####", 0), ColWstart},
    };
}

void DvToDisplayUnits(TInputData& in) {
    for (int i = 1; i <= in.NumLayers; ++i)
        in.Layer[i].Dv *= 1000000;
}

void DvToStoredUnits(TInputData& in) {
    for (int i = 1; i <= in.NumLayers; ++i)
        in.Layer[i].Dv *= 1e-6;
}

} // namespace classic
