#pragma once
// The cell profiles of a run as CSV: at every print-out one row per cell with the time, the
// cell, its layer and position, and its temperature, relative humidity, moisture content and
// vapour content at that moment (the TE2 temperatures of the same print-out). Point as decimal
// separator, a header row, CR LF line ends. Written with the six result files as one set of
// the run's outputs (OutputFiles); read back for the mould index of one cell.
#include <optional>
#include <string>
#include <vector>

#include "core/engine/SolverState.h"
#include "core/session/EditionRules.h"
#include "core/text/LineReader.h"

constexpr const char* ProfileCsvHeader = "time [s],cell,layer,x [m],T [C],RH [%],w [kg/m3],v [g/m3]";

// The rows of the current state, without line ends.
std::vector<std::string> ProfileCsvRows(const EditionRules& rules, const TSolverState& st,
                                        double simulationTime);

// The time [s] of a print-out, and the temperature [C] and RH [%] of cell k, as the profile rows
// hold them (rounded as written), so that what is computed from them during a run equals what
// is computed from the file afterwards.
double ProfileTime(double simulationTime);
struct ProfileConditions {
    double T, RH;
};
ProfileConditions ProfileCellConditions(const TSolverState& st, int k);
// [m] the centre of cell k as its profile rows hold it.
double ProfileCellX(const TSolverState& st, int k);

// Which cell to read: by number, or the cell whose centre is nearest to a position.
struct CellChoice {
    int Cell = 0;
    std::optional<double> X; // [m]
};

// The conditions of one cell over time.
struct CellSeries {
    bool Opened = false;
    int Cell = 0;                      // the cell read (0 when the file has no such cell)
    double X = 0;                      // [m] its centre
    std::vector<double> Time, T, RH;   // [s], [C], [%]
    std::vector<std::string> Problems; // "FILE line 7: ..." for every row that was skipped
};

// Reads the rows of one cell. The columns are found by the header's names (time, cell, T, RH;
// x when choosing by position), so their order does not matter. A row with a missing or
// non-numeric value, a cell that is not a whole number from 1 to MaxCells, or an RH outside
// 0..100 %, is skipped with a problem naming the line. The file is read line by line: only the
// chosen cell's rows are kept.
CellSeries ReadProfileCsvCell(const std::string& path, const CellChoice& choice);
CellSeries ReadProfileCsvCell(LineReader& lines, const CellChoice& choice);
