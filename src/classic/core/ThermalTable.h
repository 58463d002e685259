#pragma once
// The classic thermal data dialog: each layer's conductivity, heat capacity and initial
// temperature, shown as held (the capacity in J/(m3 K), not MJ).
#include <vector>

#include "core/dialogs/LayerTable.h"

namespace classic {

inline constexpr int TablePanelHeight = 45;     // [px] the Close button's panel
inline constexpr double MaxLambdaInEditor = 50; // [W/(m K)] the Lambda editor's upper limit

// "Layer", "Lambda [W/(m·K)]", "Capacity  [J/(m³·K)]", "Tstart (°C)".
std::vector<LayerTableColumn> ThermalColumns();

// Client height of the thermal and moisture data dialogs: 25 x (NumLayers + 2) + 45 + 10, within
// 100..400: 130 for one layer.
int DataTableClientHeight(int numLayers);

} // namespace classic
