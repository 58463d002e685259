#pragma once
// Material and moisture functions: saturation vapour content of air and the two-piece sorption
// curve that turns a moisture content into a relative humidity.
#include <cmath>
#include <cstddef>

#include "core/engine/SolverState.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"

constexpr double WaterVapourGasConstant = 461.4;   // [J/(kg K)]
constexpr double KelvinOffset = 273.2;             // [K]
constexpr double LatentHeatOfVaporisation = 2.5e6; // [J/kg]
constexpr double AirHeatCapacityPerVolume = 1290;  // [J/(m3 K)]
constexpr double SaturationOutOfRange = -9999.99;  // marker, not a vapour content

// The cells of layer j (1..NumLayers) as the mesh holds them: their total width [m] and the
// water they hold per wall area [kg/m2], summed from the outdoor side. `single` stores each
// partial water sum in 32 bits, as the classic edition's integrals are held.
struct LayerWater {
    double Width = 0; // [m]
    double Water = 0; // [kg/m2]
};
LayerWater LayerWaterOf(const TSolverState& st, int j, bool single = false);

// Relative humidity [-] of layer j (1..NumLayers), from the sorption curve of its last cell (for
// a layer without cells, the last cell before it).
double LayerRelativeHumidity(const TSolverState& st, int j, double w);

// The two functions below run once per cell and step; they are defined here so the time step
// inlines them.
namespace moisture_detail {
// base^exponent as exp(exponent * ln(base)), the form the model's constants were fitted with.
inline double Power(double base, double exponent) {
    return std::exp(exponent * std::log(base));
}
} // namespace moisture_detail

// Saturation vapour content of air [kg/m3] at T [C]. Two-branch: water above -1e-7 C, ice
// down to -148.6 C (where its formula ends), the marker below. Polynomial: one curve for all T.
inline double SaturationVapourContent(SaturationCurve curve, double T) {
    if (curve == SaturationCurve::Polynomial) {
        const double a = T / 10;
        return 0.001 * (4.85 + 3.47 * a + 0.945 * a * a + 0.158 * a * a * a + 0.0281 * a * a * a * a);
    }
    double p = 0; // [Pa]
    if (T > -1e-7) {
        p = 288.68 * moisture_detail::Power(1.098 + T / 100, 8.02); // over water
    } else if (T > -250) {
        const double base = 1.486 + T / 100; // over ice; the formula ends at -148.6 C
        if (!(base > 0)) return SaturationOutOfRange;
        p = 4.689 * moisture_detail::Power(base, 12.3);
    } else {
        return SaturationOutOfRange;
    }
    return p / (WaterVapourGasConstant * (T + KelvinOffset));
}

// The same saturation vapour content, with its slope d vsat/dT [kg/(m3 K)] on the branch that
// applies at T (0 for the out-of-range marker): the implicit step's Newton matrix needs it.
inline double SaturationVapourContent(SaturationCurve curve, double T, double& slope) {
    if (curve == SaturationCurve::Polynomial) {
        const double a = T / 10;
        slope = 0.0001 * (3.47 + 2 * 0.945 * a + 3 * 0.158 * a * a + 4 * 0.0281 * a * a * a);
        return 0.001 * (4.85 + 3.47 * a + 0.945 * a * a + 0.158 * a * a * a + 0.0281 * a * a * a * a);
    }
    double p = 0;       // [Pa]
    double byPower = 0; // d ln p / dT [1/K]
    if (T > -1e-7) {
        p = 288.68 * moisture_detail::Power(1.098 + T / 100, 8.02);
        byPower = 0.0802 / (1.098 + T / 100);
    } else if (T > -250) {
        const double base = 1.486 + T / 100;
        if (!(base > 0)) {
            slope = 0;
            return SaturationOutOfRange;
        }
        p = 4.689 * moisture_detail::Power(base, 12.3);
        byPower = 0.123 / base;
    } else {
        slope = 0;
        return SaturationOutOfRange;
    }
    const double vsat = p / (WaterVapourGasConstant * (T + KelvinOffset));
    slope = vsat * (byPower - 1 / (T + KelvinOffset));
    return vsat;
}

// Relative humidity [-] (0..1) of cell k (1..CellCount) at moisture content w [kg/m3].
inline double RelativeHumidity(const TSolverState& st, int k, double w) {
    const auto i = static_cast<std::size_t>(k);
    const double w1 = st.CellW1[i];
    const double w2 = st.CellW2[i];
    const double phi1 = st.CellPhi1[i];
    if (w <= w1) return phi1 * w / w1;
    if (w <= w2) return phi1 + (w - w1) / (w2 - w1) * (1 - phi1);
    return 1; // free water above W2 raises the vapour content no further
}
