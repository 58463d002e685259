#include "core/engine/Moisture.h"

double LayerRelativeHumidity(const TSolverState& st, int j, double w) {
    return RelativeHumidity(st, st.LastCell[static_cast<std::size_t>(j)], w);
}

LayerWater LayerWaterOf(const TSolverState& st, int j, bool single) {
    LayerWater sum;
    const auto layer = static_cast<std::size_t>(j);
    for (std::size_t k = std::size_t(st.LastCell[layer - 1]) + 1; k <= std::size_t(st.LastCell[layer]); ++k) {
        sum.Width += st.CellWidth[k];
        sum.Water += st.MoistureContent[k] * st.CellWidth[k];
        if (single) sum.Water = double(float(sum.Water));
    }
    return sum;
}
