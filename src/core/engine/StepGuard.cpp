#include "core/engine/StepGuard.h"

#include <cmath>

#include "core/engine/Transport.h"
#include "core/text/NumberText.h"

bool CellsAreFinite(const TSolverState& st) {
    // x * 0 is 0 for every finite x and NaN otherwise: one comparison for the whole profile.
    double sum = 0;
    for (int k = 1; k <= st.CellCount; ++k)
        sum += st.Temperature[k] * 0 + st.MoistureContent[k] * 0;
    return sum == 0;
}

InstabilityPlace LocateInstability(const EditionRules& rules, const TSolverState& st) {
    int cell = 0;
    for (int k = 1; k <= st.CellCount && cell == 0; ++k)
        if (!std::isfinite(st.Temperature[k]) || !std::isfinite(st.MoistureContent[k])) cell = k;
    // An implicit step that failed names the cell where Newton did not settle.
    if (cell == 0 && st.RunSolver == SolverKind::Implicit && st.Implicit.FailedCell > 0)
        cell = st.Implicit.FailedCell;
    if (cell == 0) cell = st.CellCount >= 1 ? StepLimitingCell(rules, st) : 1;
    return InstabilityPlace{cell, st.CellLayer[cell]};
}

std::string UnstableCalculationMessage(double time, const InstabilityPlace& place) {
    return "The calculation became unstable at t=" + FormatGeneral(time, 10) + " s (cell " +
           std::to_string(place.Cell) + ", layer " + std::to_string(place.Layer) +
           "). Check the material data and the climate file.";
}
