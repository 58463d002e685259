#include "core/app/ProfileChartData.h"

#include <algorithm>
#include <cmath>

#include "core/app/AxisTicks.h"
#include "core/engine/Conductances.h"
#include "core/engine/Moisture.h"
#include "core/engine/Session.h"
#include "core/text/NumberText.h"

std::string ProfileChartTitle(double simulationTime) {
    return "t=" + std::to_string(RoundHalfEven(simulationTime / 86400)) + " days  (" +
           std::to_string(RoundHalfEven(simulationTime / 3600)) + " h)";
}

ProfileChartData BuildProfileChart(const Session& s, const ProfileCurveChoice& choice) {
    const TSolverState& st = s.Solver;
    const int n = st.CellCount;
    const bool haveMesh = n >= 1 && n <= MaxCells;
    const SaturationCurve curve = s.Rules.Saturation;

    ProfileChartData d;
    d.Title = ProfileChartTitle(s.State.SimulationTime);
    if (choice.Temperatures) {
        d.TemperatureVisible = true;
        d.LeftAxisTitle = "Temperatures (°C)";
        if (haveMesh) {
            d.Temperature.push_back({st.NodePosition[0], LeftFaceTemperature(st, 1)});
            for (int i = 1; i <= n; ++i)
                d.Temperature.push_back({st.NodePosition[i], st.Temperature[i]});
            d.Temperature.push_back({st.NodePosition[n + 1], RightFaceTemperature(st, n)});
        }
    }
    if (choice.RH) {
        d.RHVisible = true;
        d.RightAxisTitle = "RH (%)";
        if (haveMesh) {
            d.RH.push_back(
                {st.NodePosition[0], 100 * LeftFaceVapourContent(st, 1) /
                                         SaturationVapourContent(curve, LeftFaceTemperature(st, 1))});
            for (int i = 1; i <= n; ++i)
                d.RH.push_back({st.NodePosition[i], 100 * RelativeHumidity(st, i, st.MoistureContent[i])});
            d.RH.push_back(
                {st.NodePosition[n + 1], 100 * RightFaceVapourContent(st, n) /
                                             SaturationVapourContent(curve, RightFaceTemperature(st, n))});
        }
    }
    if (choice.Vapour) {
        d.VapourVisible = true;
        d.LeftAxisTitle += "      v (g/m³)";
        if (haveMesh) {
            d.Vapour.push_back({st.NodePosition[0], 1000 * LeftFaceVapourContent(st, 1)});
            for (int i = 1; i <= n; ++i)
                d.Vapour.push_back({st.NodePosition[i], 1000 * st.VapourContent[i]});
            d.Vapour.push_back({st.NodePosition[n + 1], 1000 * RightFaceVapourContent(st, n)});
        }
    }
    return d;
}

std::vector<double> MeshLinePositions(const TSolverState& st) {
    std::vector<double> xs{0.0};
    double x = 0;
    for (int i = 1; i <= st.CellCount && i <= MaxCells; ++i)
        xs.push_back(x += st.CellWidth[i]);
    return xs;
}

std::vector<double> LayerLinePositions(const TInputData& in) {
    std::vector<double> xs{0.0};
    double x = 0;
    for (int j = 1; j <= in.NumLayers && j <= MaxLayers; ++j)
        xs.push_back(x += in.Layer[j].Length);
    return xs;
}

std::vector<double> LinePixelColumns(const std::vector<double>& xs, double axisMin, double axisMax,
                                     double left, double right) {
    std::vector<double> columns;
    if (!(axisMax > axisMin)) return columns;
    // Compared as whole pixel columns, so a line that lands on an edge up to rounding is left out.
    const double first = std::round(left), last = std::round(right);
    for (double x : xs) {
        const double px = std::round(left + (x - axisMin) / (axisMax - axisMin) * (right - left));
        if (px > first && px < last) columns.push_back(px);
    }
    return columns;
}

std::vector<std::string> LegendValueTexts(const std::vector<ChartPoint>& points) {
    double largest = 0;
    for (const auto& p : points)
        if (std::isfinite(p.Y)) largest = std::max(largest, std::fabs(p.Y));
    const int decimals = largest < 10 ? 3 : largest < 100 ? 2 : largest < 1000 ? 1 : 0;
    std::vector<std::string> texts;
    for (const auto& p : points) {
        std::string t = FormatFixed(p.Y, 0, decimals);
        // A value that rounds to zero is shown without a sign.
        if (t.front() == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
        texts.push_back(t);
    }
    return texts;
}

double AxisTickStep(double span) {
    return RoundTickStep(span); // at most 9 steps, that is 5 to 10 ticks
}
