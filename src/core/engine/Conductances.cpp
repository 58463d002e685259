#include "core/engine/Conductances.h"

#include <algorithm>
#include <cmath>

namespace {

// Without flow the exponential form degenerates; below these magnitudes the plain diffusive
// value is used. The vapour test is coarser because q is 1290 times smaller than a.
constexpr double NoHeatFlow = 1e-30;   // [W/(m2 K)]
constexpr double NoVapourFlow = 1e-10; // [m/s]
// From this Peclet number of the whole element on, the model takes the diffusive vapour value
// instead of the exponential form.
constexpr double PecletLimit = 60;

// Vapour conductance [m/s] of a half cell or film of diffusivity D [m2/s] with the air flow q
// [m/s]. The Peclet test takes `pecletThickness`, the exponent `thickness` (for a half cell
// the whole cell and the half cell).
double VapourElement(bool noFlow, double pecletThickness, double thickness, double D, double diffusive,
                     double q) {
    if (noFlow) return diffusive;
    const double dq = D / q;
    if (pecletThickness / dq >= PecletLimit) return diffusive;
    return q / std::expm1(thickness / dq);
}

} // namespace

double ElementHeatConductance(double d, double lambda, double a) {
    if (std::fabs(a) <= NoHeatFlow) return lambda / d;
    // expm1: exp(x) - 1 would cancel to 0 for the tiny x of a barely measurable flow and make
    // the conductance infinite.
    return a / std::expm1(d / (lambda / a));
}

void UpdateConductances(const TInputData& in, TSolverState& st) {
    const int n = st.CellCount;
    auto& K = st.HeatConductance;
    auto& Kv = st.VapourConductance;

    st.AirFlow = st.PressureDifference / in.AirFlowResistance;
    st.AirHeatFlow = st.AirFlow * st.AirHeatCapacity;
    const double q = st.AirFlow;
    const double a = st.AirHeatFlow;

    for (int k = 1; k <= n; ++k)
        K[k] = ElementHeatConductance(st.CellWidth[k] / 2, st.CellLambda[k], a);
    K[0] = ElementHeatConductance(in.FilmThicknessOut, in.FilmLambdaOut, a);
    K[n + 1] = ElementHeatConductance(in.FilmThicknessIn, in.FilmLambdaIn, a);

    const bool noFlow = std::fabs(q) <= NoVapourFlow;
    for (int k = 1; k <= n; ++k)
        Kv[k] = VapourElement(noFlow, st.CellWidth[k], 0.5 * st.CellWidth[k], st.CellDv[k],
                              2 * st.CellDv[k] / st.CellWidth[k], q);
    Kv[0] = VapourElement(noFlow, in.FilmThicknessOut, in.FilmThicknessOut, in.FilmDvOut,
                          in.FilmDvOut / in.FilmThicknessOut, q);
    // The indoor film tests the signed flow: every flow from indoor to outdoor leaves it at its
    // diffusive value.
    Kv[n + 1] = VapourElement(q <= NoVapourFlow, in.FilmThicknessIn, in.FilmThicknessIn, in.FilmDvIn,
                              in.FilmDvIn / in.FilmThicknessIn, q);

    for (int i = 0; i <= n; ++i)
        st.HeatLink[i] = K[i] * K[i + 1] / (K[i] + K[i + 1] + a);
    // The surfaces hold no heat: radiation absorbed there is shared at once between the air
    // and the adjacent cell. With positive flow the air carries heat from the outdoor surface
    // inwards and from cell N out through the indoor surface.
    st.OutdoorRadiationShare = (K[1] + a) / (K[0] + K[1] + a);
    st.IndoorRadiationShare = K[n] / (K[n] + K[n + 1] + a);

    for (int i = 0; i <= n; ++i)
        st.VapourLink[i] = Kv[i] * Kv[i + 1] / (Kv[i] + Kv[i + 1] + q);
}

namespace {
int Cell(const TSolverState& st, int k) {
    return std::clamp(k, 1, std::max(st.CellCount, 1));
}
} // namespace

double LeftFaceTemperature(const TSolverState& st, int k) {
    k = Cell(st, k);
    const auto& K = st.HeatConductance;
    const auto& T = st.Temperature;
    const double a = st.AirHeatFlow;
    if (k == 1)
        return (K[1] * T[1] + st.OutdoorRadiation + K[0] * st.OutdoorTemperature +
                a * st.OutdoorTemperature) /
               (K[1] + K[0] + a);
    return (K[k] * T[k] + K[k - 1] * T[k - 1] + a * T[k - 1]) / (K[k] + K[k - 1] + a);
}

double RightFaceTemperature(const TSolverState& st, int k) {
    k = Cell(st, k);
    const int n = st.CellCount;
    if (k < n) return LeftFaceTemperature(st, k + 1);
    const auto& K = st.HeatConductance;
    const auto& T = st.Temperature;
    const double a = st.AirHeatFlow;
    return (K[n] * T[n] + st.IndoorRadiation + K[n + 1] * st.IndoorTemperature + a * T[n]) /
           (K[n] + K[n + 1] + a);
}

double LeftFaceVapourContent(const TSolverState& st, int k) {
    k = Cell(st, k);
    const auto& Kv = st.VapourConductance;
    const auto& V = st.VapourContent;
    const double q = st.AirFlow;
    if (k == 1)
        return (Kv[1] * V[1] + Kv[0] * st.OutdoorVapourContent + q * st.OutdoorVapourContent) /
               (Kv[1] + Kv[0] + q);
    return (Kv[k] * V[k] + Kv[k - 1] * V[k - 1] + q * V[k - 1]) / (Kv[k] + Kv[k - 1] + q);
}

double RightFaceVapourContent(const TSolverState& st, int k) {
    k = Cell(st, k);
    const int n = st.CellCount;
    if (k < n) return LeftFaceVapourContent(st, k + 1);
    const auto& Kv = st.VapourConductance;
    const auto& V = st.VapourContent;
    const double q = st.AirFlow;
    return (Kv[n] * V[n] + Kv[n + 1] * st.IndoorVapourContent + q * V[n]) / (Kv[n] + Kv[n + 1] + q);
}
