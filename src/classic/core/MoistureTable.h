#pragma once
// The classic moisture data dialog: each layer's vapour diffusivity (shown x 1E6), sorption
// parameters and initial moisture content. Unlike the keltra table it accepts w2 <= w1.
#include <vector>

#include "core/dialogs/LayerTable.h"

struct TInputData;

namespace classic {

inline constexpr double MaxDvInEditor = 50; // [m2/s x 1E6] the Dv editor's upper limit

// "Layer ", "Dv [m2/s] (*1E6)", "Phi  [%]", "w1 [kg/m3]", "w2 [kg/m3]", "w(init) [kg/m3]".
std::vector<LayerTableColumn> MoistureColumns();

// Dv x 1E6 for the layers in use while the dialog is open, and back.
void DvToDisplayUnits(TInputData& in);
void DvToStoredUnits(TInputData& in);

} // namespace classic
