#include "classic/core/ProfileChart.h"

#include "core/engine/Session.h"

namespace classic {

ProfileChartData BuildProfileChart(const Session& s, const ProfileCurveChoice& choice) {
    ProfileChartData d = ::BuildProfileChart(s, choice);
    if (d.Temperature.size() >= 2) {
        d.Temperature.front().Y = s.Solver.OutdoorTemperature;
        d.Temperature.back().Y = s.Solver.IndoorTemperature;
    }
    if (d.RH.size() >= 2) {
        d.RH.pop_back();
        d.RH.erase(d.RH.begin());
    }
    if (d.VapourVisible) {
        const std::string keltraSuffix = "      v (g/m³)";
        d.LeftAxisTitle.replace(d.LeftAxisTitle.size() - keltraSuffix.size(), keltraSuffix.size(),
                                "      v (g/m3)");
    }
    return d;
}

} // namespace classic
