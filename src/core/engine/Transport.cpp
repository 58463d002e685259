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

namespace {

// The latent factor of the heat limit: 2 L s, with the slope of the saturation curve held in
// single precision; 0 without latent heat.
double LatentFactor(const EditionRules& rules, const TSolverState& st) {
    return rules.LatentHeat ? 2 * LatentHeatOfVaporisation * double(st.SaturationSlope) : 0.0;
}

// Stable step [s] of cell k's heat balance (before the margin).
double HeatCandidate(const EditionRules& rules, const TSolverState& st, double latent, int k) {
    double denominator = st.HeatLink[k - 1] + st.AirHeatFlow + st.HeatLink[k];
    if (rules.LatentHeat)
        denominator += latent * (2 * std::fabs(st.AirFlow) + st.CellDv[k] / st.CellWidth[k]);
    return st.CellHeatCapacity[k] / denominator;
}

// The saturation vapour content [kg/m3] the moisture limit takes.
double LimitSaturation(const EditionRules& rules, const TSolverState& st) {
    double temperature = st.StoredLimitTemperature;
    if (!rules.MoistureLimitAtStoredTemperature) {
        temperature = -1e10;
        for (int k = 1; k <= st.CellCount; ++k)
            if (st.Temperature[k] > temperature) temperature = st.Temperature[k];
    }
    return SaturationVapourContent(rules.Saturation, temperature);
}

// Stable steps [s] of cell k's moisture balance on the lower and the upper branch of its
// sorption curve (before the margin).
double LowerMoistureCandidate(const TSolverState& st, double vs, int k) {
    return st.CellWidth[k] * st.CellW1[k] / vs / st.CellPhi1[k] /
           (st.VapourLink[k - 1] + st.AirFlow + st.VapourLink[k]);
}
double UpperMoistureCandidate(const TSolverState& st, double vs, int k) {
    return (st.CellW2[k] - st.CellW1[k]) * st.CellWidth[k] / vs / (1 - st.CellPhi1[k]) /
           (st.VapourLink[k - 1] + st.AirFlow + st.VapourLink[k]);
}

} // namespace

double HeatStepLimit(const EditionRules& rules, const TSolverState& st) {
    const double latent = LatentFactor(rules, st);
    double limit = NoLimit;
    for (int k = 1; k <= st.CellCount; ++k) {
        const double candidate = HeatCandidate(rules, st, latent, k);
        if (candidate < limit) limit = candidate;
    }
    return limit * StabilityMargin;
}

double MoistureStepLimit(const EditionRules& rules, const TSolverState& st) {
    const int n = st.CellCount;
    const double vs = LimitSaturation(rules, st);
    double limit = NoLimit;
    // Lower branch of the sorption curve, then the upper branch; one minimum over both.
    for (int k = 1; k <= n; ++k) {
        const double candidate = LowerMoistureCandidate(st, vs, k);
        if (candidate < limit) limit = candidate;
    }
    for (int k = 1; k <= n; ++k) {
        const double candidate = UpperMoistureCandidate(st, vs, k);
        if (candidate < limit) limit = candidate;
    }
    return limit * StabilityMargin;
}

int StepLimitingCell(const EditionRules& rules, const TSolverState& st) {
    const double latent = LatentFactor(rules, st);
    const double vs = LimitSaturation(rules, st);
    int cell = 1;
    double smallest = NoLimit;
    for (int k = 1; k <= st.CellCount; ++k) {
        for (const double candidate : {HeatCandidate(rules, st, latent, k), LowerMoistureCandidate(st, vs, k),
                                       UpperMoistureCandidate(st, vs, k)}) {
            if (!(candidate > 0)) return k; // zero, negative or not a number
            if (candidate < smallest) {
                smallest = candidate;
                cell = k;
            }
        }
    }
    return cell;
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
