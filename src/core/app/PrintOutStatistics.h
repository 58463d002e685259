#pragma once
// What a study reads from a run beside its six result files: per layer the highest RH and
// moisture content seen at the print-outs and the hours the layer was warm and humid enough for
// mould, and the water the whole wall held. Gathered during the run, one look at the state at
// each print-out; the conditions of a print-out count as holding until the next one.
#include <optional>
#include <vector>

#include "core/engine/SolverState.h"

constexpr double WetRHLimit = 80;         // [%] from here on a layer counts as wet ...
constexpr double WetTemperatureLimit = 0; // [C] ... while warmer than this

struct LayerStatistics {
    double MaxRH = 0;       // [%] the highest RH of any of its cells at a print-out
    double MaxMoisture = 0; // [kg/m3] the highest width-weighted mean moisture content at a print-out
    double WetHours = 0;    // [h] some cell at RH >= 80 % and T > 0 C
};

class PrintOutStatistics {
public:
    // A fresh start: the initial state of the run, `layers` layers (as many as the data set has).
    void Start(const TSolverState& st, int layers);
    // A print-out at `simulationTime` [s].
    void Observe(const TSolverState& st, double simulationTime);
    // The state at the end of the run.
    void Finish(const TSolverState& st);

    // Per layer; nothing for a layer without cells or when no print-out was seen.
    const std::vector<std::optional<LayerStatistics>>& Layers() const { return m_layers; }
    // [kg/m2] the water the wall holds: at the start, the most at the start, a print-out or the
    // end, and at the end.
    double WaterAtStart() const { return m_waterStart; }
    double MaxWater() const { return m_waterMax; }
    double WaterAtEnd() const { return m_waterEnd; }

private:
    double Water(const TSolverState& st) const;

    int m_layerCount = 0;
    std::vector<std::optional<LayerStatistics>> m_layers;
    std::vector<char> m_wet; // per layer: wet at the last print-out
    std::optional<double> m_lastTime;
    double m_waterStart = 0, m_waterMax = 0, m_waterEnd = 0;
};
