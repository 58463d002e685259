#include "core/engine/Moisture.h"

#include <cmath>

namespace {
// base^exponent as exp(exponent * ln(base)), the form the model's constants were fitted with.
double Power(double base, double exponent) {
    return std::exp(exponent * std::log(base));
}
} // namespace

double SaturationVapourContent(SaturationCurve curve, double T) {
    if (curve == SaturationCurve::Polynomial) {
        const double a = T / 10;
        return 0.001 * (4.85 + 3.47 * a + 0.945 * a * a + 0.158 * a * a * a + 0.0281 * a * a * a * a);
    }
    double p = 0; // [Pa]
    if (T > -1e-7) {
        p = 288.68 * Power(1.098 + T / 100, 8.02); // over water
    } else if (T > -250) {
        const double base = 1.486 + T / 100; // over ice; the formula ends at -148.6 C
        if (!(base > 0)) return SaturationOutOfRange;
        p = 4.689 * Power(base, 12.3);
    } else {
        return SaturationOutOfRange;
    }
    return p / (WaterVapourGasConstant * (T + KelvinOffset));
}

double RelativeHumidity(const TSolverState& st, int k, double w) {
    const auto i = static_cast<std::size_t>(k);
    const double w1 = st.CellW1[i];
    const double w2 = st.CellW2[i];
    const double phi1 = st.CellPhi1[i];
    if (w <= w1) return phi1 * w / w1;
    if (w <= w2) return phi1 + (w - w1) / (w2 - w1) * (1 - phi1);
    return 1; // free water above W2 raises the vapour content no further
}

double LayerRelativeHumidity(const TInputData& in, const TSolverState& st, int j, double w) {
    int last = 0;
    for (int layer = 1; layer <= j; ++layer)
        last += in.Layer[static_cast<std::size_t>(layer)].Cells;
    return RelativeHumidity(st, last, w);
}
