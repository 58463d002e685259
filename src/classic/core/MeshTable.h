#pragma once
// The classic mesh dialog: each layer's length and number of cells. Its close check is the
// table's without the w1 < w2 check (CheckMeshMessage).
#include <vector>

#include "core/dialogs/LayerTable.h"

namespace classic {

inline constexpr int MeshPanelHeight = 63; // [px] cell count label above the Close button

// "Layer", "Length [m]", "Cells" (the Cells editor takes at most 50).
std::vector<LayerTableColumn> MeshColumns();

// 25 x (NumLayers + 1) + 63 + 10, within 100..400: 123 for one layer.
int MeshClientHeight(int numLayers);

} // namespace classic
