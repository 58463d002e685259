// The profile chart, the max-RH window and the Solving window on their own.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include <filesystem>

#include "core/engine/Mesh.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/results/MaxRHWindow.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/run/SolvingWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// Two layers of 0.1 m (5 cells) and 0.05 m (3 cells), initialised for a run.
void TwoLayers(Session& s) {
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = 2;
    s.Input.Layer[2].Length = 0.05;
    s.Input.Layer[2].Cells = 3;
    s.Input.Layer[2].Tstart = 20;
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
}

// The colour found in the pixel columns around chart position (x, y) of the rendered scene.
bool ColourNear(const QImage& image, const QChart* chart, double x, double y, const QColor& colour) {
    const QPointF p = chart->mapToScene(QPointF(x, y)) - chart->scene()->sceneRect().topLeft();
    for (int dx = -1; dx <= 1; ++dx)
        if (QColor(image.pixel(int(p.x()) + dx, int(p.y()))) == colour) return true;
    return false;
}

// What the chart shows of a title text: blanks are kept as non-breaking ones.
QString Plain(QString text) {
    return text.replace(QChar(0xA0), QLatin1Char(' '));
}

} // namespace

class TestResultWindows : public QObject {
    Q_OBJECT
private slots:
    void chartCurvesAndTitles();
    void chartOptions();
    void chartScaleZoomAndBackground();
    void layerAndMeshLinesAreDrawnInTheChart();
    void maxRHWindowTexts();
    void solvingWindow();
    void solvingWindowRunsWhenActivated();
};

void TestResultWindows::chartCurvesAndTitles() {
    Session s(KeltraRules());
    TwoLayers(s);
    s.State.SimulationTime = 90000;
    ProfileChartWindow chart(s, nullptr);
    QCOMPARE(chart.windowTitle(), QStringLiteral("Chart"));
    QCOMPARE(chart.BottomAxis->titleText(), QStringLiteral("x (m)"));
    QCOMPARE(chart.Series1->name(), QStringLiteral("Temp (°C)"));
    QCOMPARE(chart.Series2->name(), QStringLiteral("RH (%)"));
    QCOMPARE(chart.Series3->name(), QString::fromUtf8("v (g/m³)"));
    QCOMPARE(chart.Series1->pen().color(), QColor(Qt::red));
    QCOMPARE(chart.Series2->pen().style(), Qt::DotLine);
    QCOMPARE(chart.Series3->pen().color(), QColor(0, 0, 65));
    QCOMPARE(chart.Series3->pen().style(), Qt::DashDotLine);
    QVERIFY(chart.Series2->attachedAxes().contains(chart.RightAxis));
    QVERIFY(chart.Series3->attachedAxes().contains(chart.LeftAxis));

    chart.UpdateProfileChart();
    QCOMPARE(Plain(chart.Chart1->title()), QStringLiteral("t=1 days  (25 h)"));
    for (QLineSeries* series : {chart.Series1, chart.Series2, chart.Series3}) {
        QCOMPARE(series->count(), 8 + 2);
        QVERIFY(series->isVisible());
        QCOMPARE(series->at(0).x(), 0.0);
        QVERIFY(qAbs(series->at(9).x() - 0.15) < 1e-12);
    }
    QCOMPARE(chart.Series1->at(6).y(), 20.0); // first cell of the second layer
    QCOMPARE(Plain(chart.LeftAxis->titleText()), QString::fromUtf8("Temperatures (°C)      v (g/m³)"));
    QCOMPARE(Plain(chart.RightAxis->titleText()), QStringLiteral("RH (%)"));

    const struct {
        double t;
        const char* title;
    } rows[] = {{129600, "t=2 days  (36 h)"}, {216000, "t=2 days  (60 h)"}};
    for (const auto& r : rows) {
        s.State.SimulationTime = r.t;
        chart.UpdateProfileChart();
        QCOMPARE(Plain(chart.Chart1->title()), QString::fromUtf8(r.title));
    }

    chart.ClearChart();
    QVERIFY(Plain(chart.Chart1->title()).isEmpty());
    QCOMPARE(chart.Series1->count() + chart.Series2->count() + chart.Series3->count(), 0);
}

void TestResultWindows::chartOptions() {
    Session s(KeltraRules());
    TwoLayers(s);
    ProfileChartWindow chart(s, nullptr);
    chart.UpdateProfileChart();
    // Menu items of later work are present but not offered.
    for (QAction* a : {chart.Copytoclipboard1, chart.SaveasmetafileEMF1, chart.Printpreview1,
                       chart.PrintSetup1, chart.EditChart1})
        QVERIFY(!a->isEnabled());
    QCOMPARE(chart.PrintSetup1->text(), QStringLiteral("P&rint Setup..."));
    QCOMPARE(chart.Copytoclipboard1->text(), QStringLiteral("&Copy to clipboard..."));

    chart.ShowTemperatures1->trigger();
    QVERIFY(!chart.Series1->isVisible());
    QCOMPARE(chart.Series1->count(), 0);
    QCOMPARE(Plain(chart.LeftAxis->titleText()), QString::fromUtf8("      v (g/m³)"));
    chart.ShowRH1->trigger();
    chart.Showv1->trigger();
    QVERIFY(!chart.Series2->isVisible() && !chart.Series3->isVisible());
    QVERIFY(Plain(chart.LeftAxis->titleText()).isEmpty());
    QVERIFY(Plain(chart.RightAxis->titleText()).isEmpty());
    QVERIFY(!Plain(chart.Chart1->title()).isEmpty());
    for (QAction* a : {chart.ShowTemperatures1, chart.ShowRH1, chart.Showv1})
        a->trigger();

    QVERIFY(chart.Chart1->legend()->isVisible());
    QVERIFY(chart.Showbaseloadvalues1->isEnabled());
    chart.Legendsvisible1->trigger();
    QVERIFY(!chart.Chart1->legend()->isVisible());
    QVERIFY(!chart.Showbaseloadvalues1->isEnabled());
    chart.Legendsvisible1->trigger();
    chart.Showbaseloadvalues1->trigger();
    QVERIFY(!chart.Chart1->legend()->isVisible()); // the value list takes its place
    chart.Showbaseloadvalues1->trigger();
    QVERIFY(chart.Chart1->legend()->isVisible());
}

void TestResultWindows::chartScaleZoomAndBackground() {
    Session s(KeltraRules());
    TwoLayers(s);
    s.Solver.Temperature[3] = 35;
    ProfileChartWindow chart(s, nullptr);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.UpdateProfileChart();
    QCOMPARE(chart.LeftAxis->min(), -10.0);
    QCOMPARE(chart.LeftAxis->max(), 30.0);
    QCOMPARE(chart.RightAxis->min(), 0.0);
    QCOMPARE(chart.RightAxis->max(), 100.0);
    chart.Usefixedscale1->trigger();
    QVERIFY(chart.LeftAxis->max() >= 35);
    chart.Usefixedscale1->trigger();
    QCOMPARE(chart.LeftAxis->max(), 30.0);

    chart.Chart1->zoomIn(QRectF(chart.Chart1->plotArea().center(), QSizeF(40, 40)));
    QVERIFY(chart.Chart1->isZoomed());
    chart.UpdateProfileChart(); // an update during a run keeps the user's zoom
    QVERIFY(chart.LeftAxis->max() < 30);
    chart.Resetchart1->trigger();
    QVERIFY(!chart.Chart1->isZoomed());
    QCOMPARE(chart.LeftAxis->max(), 30.0);
    QCOMPARE(chart.BottomAxis->min(), 0.0);

    QCOMPARE(chart.Chart1->backgroundBrush().style(), Qt::LinearGradientPattern);
    chart.Blue1->trigger();
    QCOMPARE(chart.Chart1->backgroundBrush().style(), Qt::SolidPattern);
}

void TestResultWindows::layerAndMeshLinesAreDrawnInTheChart() {
    Session s(KeltraRules());
    TwoLayers(s);
    ProfileChartWindow chart(s, nullptr);
    chart.Blue1->trigger(); // a plain background
    for (QAction* a : {chart.ShowTemperatures1, chart.ShowRH1, chart.Showv1})
        a->trigger(); // no curves
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.UpdateProfileChart();
    QCoreApplication::processEvents();
    // The interface at 0.1 m; 0 and 0.15 m lie on the edges of the plot area.
    auto layers = chart.LayerLineColumns();
    QCOMPARE(layers.size(), size_t(1));
    QVERIFY(chart.MeshLineColumns().empty() == false);
    QCOMPARE(chart.MeshLineColumns().size(), size_t(8 - 1));

    // The lines belong to the chart's scene: rendering the scene alone shows them.
    const QRectF area = chart.Chart1->plotArea();
    QImage image(chart.Chart1->scene()->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        chart.Chart1->scene()->render(&p, QRectF(), chart.Chart1->scene()->sceneRect());
    }
    QVERIFY(ColourNear(image, chart.Chart1, layers[0], area.center().y(), QColor(128, 0, 128)));

    chart.Showmesh1->trigger();
    chart.Showlayers1->trigger();
    QCoreApplication::processEvents();
    image.fill(Qt::white);
    {
        QPainter p(&image);
        chart.Chart1->scene()->render(&p, QRectF(), chart.Chart1->scene()->sceneRect());
    }
    for (double column : chart.MeshLineColumns())
        QVERIFY(ColourNear(image, chart.Chart1, column, area.top() + 5, QColor(255, 0, 255)));
    QVERIFY(!ColourNear(image, chart.Chart1, layers[0], area.center().y(), QColor(128, 0, 128)));
}

void TestResultWindows::maxRHWindowTexts() {
    MaxRHRecord r;
    MaxRHWindow w(r, nullptr);
    QCOMPARE(w.windowTitle(), QStringLiteral("Max RH in layers"));
    QCOMPARE(w.MaxRHStr->text(), QStringLiteral("Max RH"));
    QCOMPARE(w.atTime->text(), QStringLiteral("t="));
    QCOMPARE(w.atX->text(), QStringLiteral("x="));
    r.MaxRH = 0.8449f;
    r.MaxRHTime = 151200;
    r.MaxRHPosition = 0.0125f;
    r.MaxRHLayer = 2;
    w.show(); // showing writes the last recorded values
    QCOMPARE(w.MaxRHStr->text(), QStringLiteral("Max RH=84 %"));
    QCOMPARE(w.atTime->text(), QStringLiteral("t=1 days  (42 h)"));
    QCOMPARE(w.atX->text(), QStringLiteral("x=0.0125 m (layer 2)"));
    r.MaxRH = 0.995f;
    w.UpdateMaxRHWindow();
    QCOMPARE(w.MaxRHStr->text(), QStringLiteral("Max RH=100 %"));
}

void TestResultWindows::solvingWindow() {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    ScriptedPrompts prompts;
    SolvingWindow f(s, prompts, nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Solving..."));
    QCOMPARE(f.Button1->text(), QStringLiteral("Stop"));
    QCOMPARE(f.Button1->geometry(), QRect(24, 80, 153, 25));
    QCOMPARE(f.Timer1->interval(), 100);
    QCOMPARE(f.Timer2->interval(), 500);
    QVERIFY(!f.Timer1->isActive() && !f.Timer2->isActive());
    QCOMPARE(f.Label1->text(), QStringLiteral("Simulation done:"));
    QCOMPARE(f.Done->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    s.State.SimulationTime = 302400;
    f.ShowProgress();
    QCOMPARE(f.Done->text(), QStringLiteral("5 %"));
    QCOMPARE(f.time1->text(), QStringLiteral("3 days  (84 h)"));

    // A re-activation while a run goes on starts nothing.
    OutputFiles files;
    f.SetOutputFiles(&files);
    s.Run.RunActive = true;
    f.FormActivate();
    QCOMPARE(f.Button1->text(), QStringLiteral("Stop"));
    QCOMPARE(s.Solver.StepCount, 0);
}

void TestResultWindows::solvingWindowRunsWhenActivated() {
    TempDir dir;
    std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", dir.Path() / "CANADA.CLI");
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    s.State.ProgramDirectory = dir.Path().string() + "/";
    s.Input.Stoptime = 604800;
    ScriptedPrompts prompts;
    SolvingWindow f(s, prompts, nullptr);
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", "DEFAULT");
    f.SetOutputFiles(&files);
    int chartUpdates = 0, freshStarts = 0;
    f.SetViews({[&] { ++chartUpdates; }, [&] { ++freshStarts; }, [] {}});
    f.show();
    f.FormActivate();                  // offscreen windows are not activated: the test activates it
    QCoreApplication::processEvents(); // the pending activation from showing starts no second run
    files.Close();
    QCOMPARE(freshStarts, 1);
    QVERIFY(chartUpdates >= 2);
    QVERIFY(s.State.SimulationTime >= 604800);
    QCOMPARE(f.Button1->text(), QStringLiteral("Cancel"));
    QVERIFY(!s.Run.RunActive);
    QVERIFY(!f.Timer2->isActive());
    QVERIFY(f.Timer1->isActive());
    QTRY_VERIFY(!f.isVisible()); // Timer1 closes the window
    QVERIFY(std::filesystem::file_size(dir.Path() / "DEFAULT.TE2") > 0);
}

QTEST_MAIN(TestResultWindows)
#include "tst_resultwindows.moc"
