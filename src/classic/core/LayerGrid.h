#pragma once
// What the classic edition's three layer grids (mesh, thermal data, moisture data) share: one
// row per layer under a heading row, 25-pixel rows, and the active cell wrapping from the last
// column to the first data column of the next row.
#include "core/dialogs/LayerTable.h"

namespace classic {

// Client height [px] of a grid dialog showing `rows` rows of 25 pixels over a bottom panel,
// plus a 10-pixel margin; raised to 100 and lowered to 400.
int GridClientHeight(int rows, int panelHeight);

// Where the move-right command (right arrow, Enter) takes the active cell in a grid whose
// data columns are 1..lastColumn and whose rows are 1..rowLimit-1.
GridCell NextGridCell(GridCell current, int lastColumn, int rowLimit);

} // namespace classic
