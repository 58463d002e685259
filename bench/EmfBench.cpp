// EMF export of a climate-sized chart: seven series of 8760 hourly points on a laid-out chart.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <benchmark/benchmark.h>

#include <cmath>

#include "gui/printing/ChartExport.h"

namespace {

QChartView* ClimateSizedChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 128, 64), Qt::black,
                              Qt::red, Qt::blue, QColor(0, 128, 64)};
    for (int k = 0; k < 7; ++k) {
        auto* s = new QLineSeries;
        s->setPen(QPen(colours[k], 1));
        QList<QPointF> points;
        for (int i = 0; i < 8760; ++i)
            points.append(QPointF(i / 730.0, 10 * k + 8 * std::sin(i * 0.26) + 5 * std::sin(i * 0.0007)));
        s->replace(points);
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
    x->setRange(0, 12);
    y->setRange(-10, 80);
    auto* view = new QChartView(chart);
    view->resize(630, 425);
    view->show();
    QCoreApplication::processEvents();
    return view;
}

void EmfExport(benchmark::State& state) {
    QChartView* view = ClimateSizedChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray emf = ChartExport::Picture(view->chart(), ChartExport::Format::Emf);
        bytes = std::size_t(emf.size());
        benchmark::DoNotOptimize(emf.constData());
    }
    state.counters["kB"] = double(bytes) / 1024;
    delete view;
}
BENCHMARK(EmfExport)->Unit(benchmark::kMillisecond);

void SvgExport(benchmark::State& state) {
    QChartView* view = ClimateSizedChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray svg = ChartExport::Picture(view->chart(), ChartExport::Format::Svg);
        bytes = std::size_t(svg.size());
        benchmark::DoNotOptimize(svg.constData());
    }
    state.counters["kB"] = double(bytes) / 1024;
    delete view;
}
BENCHMARK(SvgExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
