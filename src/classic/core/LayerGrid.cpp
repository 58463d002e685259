#include "classic/core/LayerGrid.h"

namespace classic {

namespace {
constexpr int RowHeight = 25; // [px]
constexpr int Margin = 10;    // [px]
} // namespace

int GridClientHeight(int rows, int panelHeight) {
    const int height = RowHeight * rows + panelHeight + Margin;
    if (height < 100) return 100;
    if (height >= 400) return 400;
    return height;
}

GridCell NextGridCell(GridCell current, int lastColumn, int rowLimit) {
    if (current.Column < lastColumn) return {current.Row, current.Column + 1};
    const int row = current.Row + 1 >= rowLimit ? 1 : current.Row + 1;
    return {row, 1};
}

} // namespace classic
