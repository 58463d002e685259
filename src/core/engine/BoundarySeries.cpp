#include "core/engine/BoundarySeries.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string Shortest(double value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

} // namespace

std::string BoundarySeriesRow(const TInputData& in, const EditionRules& rules, const TSolverState& st,
                              double simulationTime, std::int32_t P) {
    const double t = st.IntegratedTime;
    const double q = st.AirFlowIntegral / t;
    const double Qc = st.SurfaceHeatFlowIntegral / t;
    const double Qa = st.AirHeatIntegral / t;
    // The flow follows the pressure difference through the constant resistance, q = dP / R, so
    // the mean difference is the mean flow times R.
    const double dP = q * in.AirFlowResistance;
    // The radiation falling on the outdoor surface, recovered from the absorbed part as BND does.
    const double absorption = SunAbsorptionAsHeld(rules, in.SunAbsorptionOut);
    const double radiation = std::fabs(absorption) <= 1e-6 ? 0 : st.OutdoorRadiationIntegral / t / absorption;
    std::string row = Shortest(simulationTime) + "," + std::to_string(P);
    for (double value :
         {st.OutdoorTemperatureIntegral / t, st.IndoorTemperatureIntegral / t, st.OutdoorVapourIntegral / t,
          st.IndoorVapourIntegral / t, dP, q, Qc, Qa, Qc + Qa, radiation})
        row += "," + Shortest(value);
    return row;
}
