// Cost of the result windows on a year of hourly data: loading a TE2 file of several MB into the
// text viewer (text set and laid out), and redrawing all seven climate series of 8761 records
// (series refilled, and refilled and painted), and one series refilled at once against point by
// point.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QPixmap>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/ProgramState.h"
#include "core/text/NumberText.h"
#include "gui/climate/ClimateChartWindow.h"
#include "gui/results/TextViewerWindow.h"

namespace {

class SilentPrompts : public UserPrompts {
public:
    Answer Show(MsgKind, const std::string&, MsgButtons) override { return Answer::Ok; }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
};

// A TE2 file as a year of hourly print-outs of 60 cells writes it: one line a print-out.
std::string WriteYearOfTE2() {
    const std::string path = (std::filesystem::temp_directory_path() / "keltra-bench-YEAR.TE2").string();
    std::ofstream f(path, std::ios::binary);
    f << "\r\nN:\r\n60\r\nPrint, time (s), temperatures T(1..N):\r\n";
    for (int p = 1; p <= 8761; ++p) {
        std::string line = FormatFixed(p, 4, 0) + FormatFixed((p - 1) * 3600.0, 9, 0);
        for (int i = 0; i < 60; ++i)
            line += FormatFixed(-10 + 0.5 * i + 0.001 * (p % 97), 9, 4);
        f << line << "\r\n";
    }
    return path;
}

void BM_ViewerLoadTE2(benchmark::State& state) {
    const std::string path = WriteYearOfTE2();
    SilentPrompts prompts;
    ProgramState programState;
    TextViewerWindow viewer(programState, prompts, nullptr);
    viewer.show();
    for (auto _ : state) {
        viewer.LoadFile(path);
        QCoreApplication::processEvents(); // the first screen laid out and painted
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK(BM_ViewerLoadTE2)->Unit(benchmark::kMillisecond);

struct YearChart {
    YearChart() : s(KeltraRules()) {
        SetDefaults(s.Input, s.State, s.Rules);
        TClimateData& c = s.Climate;
        c.Count = 8761;
        for (std::size_t k = 1; k <= 8761; ++k) {
            c.Time[k] = static_cast<float>((k - 1) * 3600);
            c.Tout[k] = static_cast<float>(k % 24) - 5;
            c.Tin[k] = 20 + static_cast<float>(k % 3);
            c.Iout[k] = static_cast<float>(k % 12) * 50;
            c.Iin[k] = static_cast<float>(k % 12) * 5;
            c.vout[k] = 0.004f + 0.0001f * static_cast<float>(k % 10);
            c.vin[k] = 0.008f;
            c.dP[k] = static_cast<float>(k % 5);
        }
        for (QCheckBox* b : window.CheckBoxes)
            b->setChecked(true);
        window.show();
        QCoreApplication::processEvents();
    }
    Session s;
    ClimateChartWindow window{s, nullptr};
};

void BM_ClimateRedrawSeries(benchmark::State& state) {
    YearChart chart;
    for (auto _ : state)
        chart.window.RedrawClimateChart();
}
BENCHMARK(BM_ClimateRedrawSeries)->Unit(benchmark::kMillisecond);

void BM_ClimateRedrawAndPaint(benchmark::State& state) {
    YearChart chart;
    for (auto _ : state) {
        chart.window.RedrawClimateChart();
        benchmark::DoNotOptimize(chart.window.Chart1View->grab());
    }
}
BENCHMARK(BM_ClimateRedrawAndPaint)->Unit(benchmark::kMillisecond);

// One series of a year refilled with a prepared point list, against one append per point
// (each append makes the chart update its geometry).
void BM_ClimateReplaceOneSeries(benchmark::State& state) {
    YearChart chart;
    QLineSeries* series = chart.window.Series[0];
    const QList<QPointF> points = series->points();
    for (auto _ : state) {
        series->clear();
        series->replace(points);
    }
}
BENCHMARK(BM_ClimateReplaceOneSeries)->Unit(benchmark::kMillisecond);

void BM_ClimateAppendOneSeriesPointByPoint(benchmark::State& state) {
    YearChart chart;
    QLineSeries* series = chart.window.Series[0];
    const QList<QPointF> points = series->points();
    for (auto _ : state) {
        series->clear();
        for (const QPointF& p : points)
            series->append(p);
    }
}
BENCHMARK(BM_ClimateAppendOneSeriesPointByPoint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
