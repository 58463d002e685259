#pragma once
// What the results chart plots: the columns of a run's result files as series over time,
// grouped by file with their units, and the mould index of a chosen cell. Only TE2 holds the
// simulation time; the other files are matched to it by print number.
#include <string>
#include <vector>

#include "core/engine/MouldIndex.h"

struct TInputData;

struct ResultSeries {
    std::string Group;          // "Layer moisture content (MOI)"
    std::string Name;           // "Layer 1"
    std::string Unit;           // "kg/m³"
    std::vector<double> Time;   // [s]
    std::vector<double> Values; // in Unit
};

struct ResultSet {
    std::vector<ResultSeries> Series; // in the order MOI, RH, TEM, BND, TE2
    std::vector<double> CellX;        // [m] cell centres from TE2
    std::vector<std::string> Problems;
};

// The six result files and the cell profiles of `outputName` in `folder` ("" or ending in "/").
std::string ResultFilePath(const std::string& folder, const std::string& outputName, const char* extension);
// The cell profiles written beside the six result files: OutputName + "-PROFILES.CSV".
std::string ProfileCsvPath(const std::string& folder, const std::string& outputName);

// Reads MOI, RH, TEM, BND and TE2 of `outputName`. Print-outs missing from TE2 (a file cut
// short, or no TE2 at all) are placed at the regular print times of `in`; whatever cannot be
// read is listed in Problems and left out.
ResultSet LoadResultSet(const std::string& folder, const std::string& outputName, const TInputData& in);

struct MouldChartSeries {
    ResultSeries Series; // group "Mould index", unit "-"
    MouldSeries Index;
    bool FromLayerRH = false; // no profile file: the cell's TE2 temperature with its layer's RH
    std::vector<std::string> Problems;
};

// The mould index of cell `cell` (1..N): from the cell profiles at `profileCsv` when they hold
// the cell, otherwise from the TE2 temperatures and the RH of the cell's layer (the cells per
// layer of `in`). Warns when print-outs lie more than an hour apart.
MouldChartSeries BuildMouldSeries(const ResultSet& results, const std::string& profileCsv, int cell,
                                  MouldSensitivity sensitivity, double declineCoefficient,
                                  const TInputData& in);

// The time axis.
enum class ResultTimeUnit { Days, Months, Years };
double TimeInUnit(double seconds, ResultTimeUnit unit);
const char* TimeAxisTitle(ResultTimeUnit unit); // "t (days)"

// The title of a vertical axis from the series drawn on it: their quantity and unit ("Mould
// index [-]", "Cell temperatures [°C]") when all come from one group; empty (an untitled axis)
// when they come from several, or there are none.
std::string VerticalAxisTitle(const std::vector<const ResultSeries*>& series);

// Which vertical axis each checked series goes on, given the units in the order they were
// checked: the first unit on the left, the second on the right; a third unit has no axis.
enum class AxisSide { Left, Right, None };
std::vector<AxisSide> AssignAxes(const std::vector<std::string>& units);
