#include "core/app/RHStopNotice.h"

#include <cmath>

#include "core/engine/MaxRHMonitor.h"
#include "core/engine/Moisture.h"
#include "core/text/NumberText.h"

std::optional<RHStopPlace> FindRHStopPlace(const MaxRHRecord& maxRH, bool tracked, const TSolverState& st,
                                           double simulationTime) {
    if (tracked && double(maxRH.MaxRH) > StopRH)
        return RHStopPlace{maxRH.MaxRHTime, maxRH.MaxRHPosition, maxRH.MaxRHLayer};
    int wettest = 0;
    double highest = StopRH;
    for (int i = 1; i <= st.CellCount; ++i) {
        const double phi = RelativeHumidity(st, i, st.MoistureContent[i]);
        if (phi > highest) {
            highest = phi;
            wettest = i;
        }
    }
    if (wettest == 0) return std::nullopt;
    return RHStopPlace{simulationTime, st.NodePosition[wettest], st.CellLayer[wettest]};
}

std::string RHStopLine(const RHStopPlace& p) {
    return "Stopped: RH above 99.9 % at t=" +
           std::to_string(static_cast<long long>(std::trunc(p.Time / 86400))) + " days (" +
           std::to_string(RoundHalfEven(p.Time / 3600)) + " h), x=" + FormatGeneral(p.Position) +
           " m (layer " + std::to_string(p.Layer) + ")";
}
