#include "core/engine/Transport.h"

#include <cmath>

#include "core/engine/Conductances.h"
#include "core/engine/Moisture.h"

namespace {
constexpr double NoLimit = 1e6;          // [s] upper bound of a stable step
constexpr double StabilityMargin = 0.99; // keeps the step just inside the explicit limit
} // namespace

void UpdateCoefficients(const EditionRules& rules, const TInputData& in, TSolverState& st) {
    UpdateConductances(in, st);
    st.HeatStepLimit = HeatStepLimit(rules, st);
    st.MoistureStepLimit = MoistureStepLimit(rules, st);
    st.TimeStep = st.HeatStepLimit < st.MoistureStepLimit ? st.HeatStepLimit : st.MoistureStepLimit;
}

double HeatStepLimit(const EditionRules& rules, const TSolverState& st) {
    const double a = st.AirHeatFlow;
    const double q = st.AirFlow;
    // The slope of the saturation curve is held in single precision.
    const double latent = rules.LatentHeat ? 2 * LatentHeatOfVaporisation * double(st.SaturationSlope) : 0.0;
    double limit = NoLimit;
    for (int k = 1; k <= st.CellCount; ++k) {
        double denominator = st.HeatLink[k - 1] + a + st.HeatLink[k];
        if (rules.LatentHeat) denominator += latent * (2 * std::fabs(q) + st.CellDv[k] / st.CellWidth[k]);
        const double candidate = st.CellHeatCapacity[k] / denominator;
        if (candidate < limit) limit = candidate;
    }
    return limit * StabilityMargin;
}

double MoistureStepLimit(const EditionRules& rules, const TSolverState& st) {
    const int n = st.CellCount;
    double temperature = st.StoredLimitTemperature;
    if (!rules.MoistureLimitAtStoredTemperature) {
        temperature = -1e10;
        for (int k = 1; k <= n; ++k)
            if (st.Temperature[k] > temperature) temperature = st.Temperature[k];
    }
    const double vs = SaturationVapourContent(rules.Saturation, temperature);
    const double q = st.AirFlow;
    double limit = NoLimit;
    // Lower branch of the sorption curve, then the upper branch; one minimum over both.
    for (int k = 1; k <= n; ++k) {
        const double candidate = st.CellWidth[k] * st.CellW1[k] / vs / st.CellPhi1[k] /
                                 (st.VapourLink[k - 1] + q + st.VapourLink[k]);
        if (candidate < limit) limit = candidate;
    }
    for (int k = 1; k <= n; ++k) {
        const double candidate = (st.CellW2[k] - st.CellW1[k]) * st.CellWidth[k] / vs / (1 - st.CellPhi1[k]) /
                                 (st.VapourLink[k - 1] + q + st.VapourLink[k]);
        if (candidate < limit) limit = candidate;
    }
    return limit * StabilityMargin;
}

void MoistureStep(const EditionRules& rules, TSolverState& st) {
    const int n = st.CellCount;
    const double q = st.AirFlow;
    const auto& V = st.VapourContent;
    const auto& Uv = st.VapourLink;
    // Inflow through the left face (upwind convection plus diffusion) minus outflow through
    // the right face.
    for (int k = 1; k <= n; ++k)
        st.MoistureFlow[k] = (Uv[k - 1] + q) * (V[k - 1] - V[k]) + Uv[k] * (V[k + 1] - V[k]);
    if (rules.LatentHeat)
        for (int k = 1; k <= n; ++k)
            st.LatentHeat[k] = LatentHeatOfVaporisation * st.MoistureFlow[k];
    const double dt = st.TimeStep;
    for (int k = 1; k <= n; ++k) {
        // A dry cell cannot give more than it holds; the clipped amount is not made up elsewhere.
        const double w = st.MoistureContent[k] + dt * st.MoistureFlow[k] / st.CellWidth[k];
        st.MoistureContent[k] = w < 0 ? 0 : w;
    }
}

void HeatStep(TSolverState& st) {
    const int n = st.CellCount;
    const double a = st.AirHeatFlow;
    const auto& T = st.Temperature;
    const auto& U = st.HeatLink;
    for (int k = 1; k <= n; ++k)
        st.HeatFlow[k] = (U[k - 1] + a) * (T[k - 1] - T[k]) + U[k] * (T[k + 1] - T[k]) + st.LatentHeat[k];
    st.HeatFlow[1] += st.OutdoorRadiation * st.OutdoorRadiationShare;
    st.HeatFlow[n] += st.IndoorRadiation * st.IndoorRadiationShare;
    const double dt = st.TimeStep;
    for (int k = 1; k <= n; ++k)
        st.Temperature[k] += dt * st.HeatFlow[k] / st.CellHeatCapacity[k];
}
