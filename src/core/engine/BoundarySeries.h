#pragma once
// The boundary values of a run at full precision: at every print-out one row with the means
// over the print interval that BND and TEM hold rounded to four decimals (outdoor and indoor
// temperature and vapour content, the air flow and the pressure difference behind it, the heat
// flows at the indoor surface, the radiation on the outdoor surface), each the shortest text
// that reads back as the same double. Point as decimal separator, a header row with the units,
// CR LF line ends. Written as one of the run's outputs (OutputFiles).
#include <cstdint>
#include <string>

#include "core/engine/SolverState.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"

constexpr const char* BoundarySeriesHeader =
    "time [s],print,T outdoor [C],T indoor [C],v outdoor [kg/m3],v indoor [kg/m3],dP [Pa],q [m3/(m2 s)],"
    "Qc [W/m2],Qa [W/m2],Q [W/m2],I outdoor [W/m2]";

// The row of print-out P from the print-interval integrals, without its line end.
std::string BoundarySeriesRow(const TInputData& in, const EditionRules& rules, const TSolverState& st,
                              double simulationTime, std::int32_t P);
