#pragma once
// The mesh and the initial state of a fresh run.
struct EditionRules;
struct ProgramState;
struct TClimateData;
struct TInputData;
struct TSolverState;

// Builds the cells of every layer, copies the layer properties into them, sets the initial
// profiles, the boundary values from climate record 1 and the clocks to Starttime. Each cell
// learns its layer, and each layer its first and last cell. A layer
// with fewer than one cell contributes none, and no more than MaxCells cells are ever built.
void InitialiseSolver(const TInputData& in, const TClimateData& climate, const EditionRules& rules,
                      TSolverState& st, ProgramState& state);
