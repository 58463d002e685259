#include "core/engine/MaxRHMonitor.h"

#include <cmath>

#include "core/engine/Moisture.h"
#include "core/text/NumberText.h"

namespace {
constexpr double StopRH = 0.999; // [-] "RH=100%" with a margin for round-off

// The layer of cell i: the first whose cumulative cell count reaches i.
int LayerOfCell(const TInputData& in, int i) {
    int sum = 0;
    int j = 1;
    for (; j < in.NumLayers && j < MaxLayers; ++j) {
        sum += in.Layer[j].Cells;
        if (sum >= i) break;
    }
    return j;
}
} // namespace

bool MonitorCells(Session& s) {
    TSolverState& st = s.Solver;
    const SaturationCurve curve = s.Rules.Saturation;
    const bool track = s.State.ShowMaxRH;
    const bool stop = s.State.StopAtRH100;
    bool raised = false;
    for (int i = 1; i <= st.CellCount; ++i) {
        const double phi = RelativeHumidity(st, i, st.MoistureContent[i]);
        st.VapourContent[i] = phi * SaturationVapourContent(curve, st.Temperature[i]);
        // MaxRH is single precision, so an unchanged phi can raise it again later.
        if (track && phi > double(s.MaxRH.MaxRH)) {
            s.MaxRH.MaxRH = float(phi);
            s.MaxRH.MaxRHTime = float(s.State.SimulationTime);
            s.MaxRH.MaxRHPosition = float(st.NodePosition[i]);
            s.MaxRH.MaxRHLayer = LayerOfCell(s.Input, i);
            raised = true;
        }
        if (stop && phi > StopRH) s.Run.StopRequested = true;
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
