#include "core/engine/Moisture.h"

double LayerRelativeHumidity(const TSolverState& st, int j, double w) {
    return RelativeHumidity(st, st.LastCell[static_cast<std::size_t>(j)], w);
}
