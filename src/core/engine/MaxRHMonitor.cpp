#include "core/engine/MaxRHMonitor.h"

#include <cmath>

#include "core/engine/Moisture.h"
#include "core/text/NumberText.h"

bool MonitorCells(TSolverState& st, const EditionRules& rules, const ProgramState& state, MaxRHRecord& maxRH,
                  RunFlags& run) {
    const SaturationCurve curve = rules.Saturation;
    const bool track = state.ShowMaxRH;
    const bool stop = state.StopAtRH100;
    bool raised = false;
    for (int i = 1; i <= st.CellCount; ++i) {
        const double phi = RelativeHumidity(st, i, st.MoistureContent[i]);
        st.VapourContent[i] = phi * SaturationVapourContent(curve, st.Temperature[i]);
        // MaxRH is single precision, so an unchanged phi can raise it again later.
        if (track && phi > double(maxRH.MaxRH)) {
            maxRH.MaxRH = float(phi);
            maxRH.MaxRHTime = float(state.SimulationTime);
            maxRH.MaxRHPosition = float(st.NodePosition[i]);
            maxRH.MaxRHLayer = st.CellLayer[i];
            raised = true;
        }
        if (stop && phi > StopRH) run.StopRequested = true;
    }
    return raised;
}

MaxRHLabelTexts MaxRHTexts(const MaxRHRecord& r) {
    const double t = r.MaxRHTime;
    MaxRHLabelTexts texts;
    texts.MaxRHStr = "Max RH=" + std::to_string(RoundHalfEven(100 * double(r.MaxRH))) + " %";
    texts.atTime = "t=" + std::to_string(static_cast<long long>(std::trunc(t / 86400))) + " days  (" +
                   std::to_string(RoundHalfEven(t / 3600)) + " h)";
    texts.atX = "x=" + FormatGeneral(r.MaxRHPosition, 7) + " m (layer " + std::to_string(r.MaxRHLayer) + ")";
    return texts;
}
