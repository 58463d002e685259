#pragma once
// The "Nx" label of the mesh dialogs: the cells of the layers in use, on yellow over the limit.
#include <cstdint>

class QLabel;
struct TInputData;

// Shows the count of `in` in `label` and returns it.
std::int64_t ShowCellCount(QLabel* label, const TInputData& in);
