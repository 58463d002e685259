#include "core/engine/Moisture.h"

double LayerRelativeHumidity(const TInputData& in, const TSolverState& st, int j, double w) {
    int last = 0;
    for (int layer = 1; layer <= j; ++layer)
        last += in.Layer[static_cast<std::size_t>(layer)].Cells;
    return RelativeHumidity(st, last, w);
}
