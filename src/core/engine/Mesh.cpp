#include "core/engine/Mesh.h"

#include <algorithm>

#include "core/climate/ClimateData.h"
#include "core/engine/ClimateLookup.h"
#include "core/engine/Moisture.h"
#include "core/session/ProgramState.h"

namespace {
constexpr double NoPreviousPressure = -10000; // [Pa] forces the first coefficient update
} // namespace

LayerCellTable LayerLastCells(const TInputData& in) {
    LayerCellTable last{};
    int k = 0;
    for (int j = 1; j <= in.NumLayers && j <= MaxLayers; ++j) {
        k += std::clamp(in.Layer[j].Cells, 0, MaxCells - k);
        last[j] = k;
    }
    return last;
}

int LayerOfCell(const TInputData& in, int cell) {
    const LayerCellTable last = LayerLastCells(in);
    for (int j = 1; j <= in.NumLayers && j <= MaxLayers; ++j)
        if (cell > last[j - 1] && cell <= last[j]) return j;
    return 0;
}

void InitialiseSolver(const TInputData& in, const TClimateData& climate, const EditionRules& rules,
                      TSolverState& st, ProgramState& state) {

    st.LastCell = LayerLastCells(in);
    const int layers = std::clamp(in.NumLayers, 0, MaxLayers);
    for (int j = 1; j <= layers; ++j) {
        const TLayer& layer = in.Layer[j];
        const double width = layer.Length / layer.Cells; // used only when the layer has cells
        for (int k = st.LastCell[j - 1] + 1; k <= st.LastCell[j]; ++k) {
            st.CellLayer[k] = j;
            st.CellWidth[k] = width;
            st.CellHeatCapacity[k] = layer.Capacity * width;
            st.CellLambda[k] = layer.Lambda;
            st.CellW1[k] = layer.W1;
            st.CellW2[k] = layer.W2;
            st.CellPhi1[k] = layer.Phi / 100;
            st.CellDv[k] = layer.Dv;
            st.MoistureContent[k] = layer.Wstart;
            st.Temperature[k] = layer.Tstart;
        }
    }
    const int n = st.LastCell[layers];
    st.CellCount = n;

    // Accumulated from the outdoor side, so later centres carry the rounding of earlier
    // half-widths.
    st.NodePosition[1] = st.CellWidth[1] / 2;
    for (int i = 1; i <= n - 1; ++i)
        st.NodePosition[i + 1] = st.NodePosition[i] + (st.CellWidth[i] + st.CellWidth[i + 1]) / 2;
    st.NodePosition[0] = 0;
    st.NodePosition[n + 1] = st.NodePosition[n] + st.CellWidth[n] / 2;

    for (int i = 1; i <= n; ++i)
        st.LatentHeat[i] = 0;

    st.ClimatePointer = 1;

    // Record 1 without the saturation limit on a fixed moisture supply: the first climate
    // lookup of the run applies it.
    ApplyClimateRecord(climate, in, rules, st, 1, false);
    st.PreviousPressureDifference = NoPreviousPressure;

    st.AirHeatCapacity = AirHeatCapacityPerVolume;

    state.ClimateTime = in.Starttime + 1e-30;
    state.SimulationTime = in.Starttime;

    const double tmax =
        st.OutdoorTemperature > st.IndoorTemperature ? st.OutdoorTemperature : st.IndoorTemperature;

    st.SaturationSlope = float(SaturationVapourContent(rules.Saturation, tmax) -
                               SaturationVapourContent(rules.Saturation, tmax - 1));
    // The classic moisture limit starts from the warmer first-record air temperature.
    st.StoredLimitTemperature = tmax;
}
