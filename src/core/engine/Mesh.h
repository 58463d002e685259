#pragma once
// The mesh and the initial state of a fresh run.
#include <array>
#include <cstdint>

#include "core/model/InputData.h"

struct EditionRules;
struct ProgramState;
struct TClimateData;
struct TSolverState;

// Each layer's cells as the mesh builds them: layer j holds cells LastCell[j - 1] + 1 ..
// LastCell[j], none when it has fewer than one cell or lies beyond MaxCells; 0 for slots beyond
// NumLayers.
using LayerCellTable = std::array<std::int32_t, MaxLayers + 1>;
LayerCellTable LayerLastCells(const TInputData& in);

// The layer (1..NumLayers) that cell `cell` of the mesh of `in` belongs to; 0 for no cell.
int LayerOfCell(const TInputData& in, int cell);

// Builds the cells of every layer, copies the layer properties into them, sets the initial
// profiles, the boundary values from climate record 1 and the clocks to Starttime. Each cell
// learns its layer, and each layer its first and last cell. A layer
// with fewer than one cell contributes none, and no more than MaxCells cells are ever built.
void InitialiseSolver(const TInputData& in, const TClimateData& climate, const EditionRules& rules,
                      TSolverState& st, ProgramState& state);
