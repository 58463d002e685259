#pragma once
// What the profile chart shows at the current simulation time: the temperature, relative
// humidity and vapour content from the outdoor surface through the cell centres to the indoor
// surface, the title and axis titles, and where the layer and mesh lines stand.
#include <string>
#include <vector>

#include "core/app/AxisTicks.h"

struct Session;
struct TInputData;
struct TSolverState;

struct ChartPoint {
    double X; // [m] from the outdoor surface
    double Y;
};

// The check marks of the chart window's Options menu that choose the curves.
struct ProfileCurveChoice {
    bool Temperatures = true;
    bool RH = true;
    bool Vapour = true;
};

struct ProfileChartData {
    std::string Title; // "t=1 days  (25 h)"
    std::string LeftAxisTitle, RightAxisTitle;
    bool TemperatureVisible = false, RHVisible = false, VapourVisible = false;
    std::vector<ChartPoint> Temperature; // [C]
    std::vector<ChartPoint> RH;          // [%], surfaces not limited to 100
    std::vector<ChartPoint> Vapour;      // [g/m3]
};

// "t=" + days + " days  (" + hours + " h)", both rounded half to even.
std::string ProfileChartTitle(double simulationTime);

// The curves of the solver state; each chosen curve has CellCount + 2 points (none before
// the first run has built a mesh).
ProfileChartData BuildProfileChart(const Session& s, const ProfileCurveChoice& choice);

// x of the mesh lines: 0 and every cell boundary [m].
std::vector<double> MeshLinePositions(const TSolverState& st);
// x of the layer lines: 0 and every layer interface of the layers in use [m].
std::vector<double> LayerLinePositions(const TInputData& in);

// Whole pixel columns of the lines at `xs` on an axis showing axisMin..axisMax over the pixel
// columns left..right; a line is kept only strictly inside the plot area.
std::vector<double> LinePixelColumns(const std::vector<double>& xs, double axisMin, double axisMax,
                                     double left, double right);

// The legend's lines when it lists the values of a series, all with the same decimals so
// they line up: about four significant digits of the largest magnitude (3 decimals below 10,
// 2 below 100, 1 below 1000, none above).
std::vector<std::string> LegendValueTexts(const std::vector<ChartPoint>& points);

// A tick step of 1, 2, 2.5 or 5 times a power of ten that puts 5 to 10 labelled ticks on an
// axis of this span, from a construction of a few millimetres to one of metres.
double AxisTickStep(double span);
