#include "core/app/PrintOutStatistics.h"

#include <algorithm>

#include "core/engine/Moisture.h"

namespace {
constexpr double SecondsPerHour = 3600;
} // namespace

double PrintOutStatistics::Water(const TSolverState& st) const {
    double water = 0;
    for (int j = 1; j <= m_layerCount; ++j)
        water += LayerWaterOf(st, j).Water;
    return water;
}

void PrintOutStatistics::Start(const TSolverState& st, int layers) {
    m_layerCount = std::clamp(layers, 0, MaxLayers);
    m_layers.assign(std::size_t(m_layerCount), std::nullopt);
    m_wet.assign(std::size_t(m_layerCount), 0);
    m_lastTime.reset();
    m_waterStart = m_waterMax = m_waterEnd = Water(st);
}

void PrintOutStatistics::Observe(const TSolverState& st, double simulationTime) {
    const double hours = m_lastTime ? (simulationTime - *m_lastTime) / SecondsPerHour : 0;
    m_lastTime = simulationTime;
    for (int j = 1; j <= m_layerCount; ++j) {
        const LayerWater layer = LayerWaterOf(st, j);
        if (!(layer.Width > 0)) continue;
        auto& stats = m_layers[std::size_t(j - 1)];
        const bool first = !stats;
        if (first) stats = LayerStatistics{};
        char& wet = m_wet[std::size_t(j - 1)];
        if (wet) stats->WetHours += hours;
        wet = 0;
        double maxRH = 0;
        for (int k = st.LastCell[std::size_t(j - 1)] + 1; k <= st.LastCell[std::size_t(j)]; ++k) {
            const double rh = 100 * RelativeHumidity(st, k, st.MoistureContent[std::size_t(k)]);
            maxRH = std::max(maxRH, rh);
            if (rh >= WetRHLimit && st.Temperature[std::size_t(k)] > WetTemperatureLimit) wet = 1;
        }
        const double moisture = layer.Water / layer.Width;
        stats->MaxRH = first ? maxRH : std::max(stats->MaxRH, maxRH);
        stats->MaxMoisture = first ? moisture : std::max(stats->MaxMoisture, moisture);
    }
    m_waterMax = std::max(m_waterMax, Water(st));
}

void PrintOutStatistics::Finish(const TSolverState& st) {
    m_waterEnd = Water(st);
    m_waterMax = std::max(m_waterMax, m_waterEnd);
}
