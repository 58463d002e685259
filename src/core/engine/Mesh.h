#pragma once
// The mesh and the initial state of a fresh run.
#include "core/app/Session.h"

// Builds the cells of every layer, copies the layer properties into them, sets the initial
// profiles, the boundary values from climate record 1 and the clocks to Starttime. A layer
// with fewer than one cell contributes none, and no more than MaxCells cells are ever built.
void InitialiseSolver(Session& s);
