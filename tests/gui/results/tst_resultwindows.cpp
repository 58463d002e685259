// The profile chart, the max-RH window and the Solving window on their own.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <filesystem>

#include "core/engine/Mesh.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/printing/ChartExport.h"
#include "gui/results/MaxRHWindow.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/results/WindowPlacement.h"
#include "gui/run/SolvingWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// Two layers of 0.1 m (5 cells) and 0.05 m (3 cells), initialised for a run.
void TwoLayers(Session& s) {
    // SetDefaults supplies the first layer, so only the second is set here. Layer is indexed from
    // 1, so Layer[2] is the second of NumLayers = 2.
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = 2;
    s.Input.Layer[2].Length = 0.05;
    s.Input.Layer[2].Cells = 3;
    s.Input.Layer[2].Tstart = 20;
    // InitialiseSolver has to follow the layer edits, because the solver's cells and starting
    // values are built from Input. The chart tests read those cells, for example the 20 °C start
    // of layer 2.
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
}

// The colour found in the pixel columns around chart position (x, y) of the rendered scene.
bool ColourNear(const QImage& image, const QChart* chart, double x, double y, const QColor& colour) {
    // mapToScene turns the chart's own coordinates into scene coordinates. Subtracting the scene
    // rectangle's top-left then gives the pixel in an image rendered from that rectangle, as the
    // tests render it with sceneRect().
    const QPointF p = chart->mapToScene(QPointF(x, y)) - chart->scene()->sceneRect().topLeft();
    // Three neighbouring columns, x-1 to x+1, are tried on a single row. A one-pixel line that
    // rounding puts beside the computed column still matches the exact colour.
    for (int dx = -1; dx <= 1; ++dx)
        if (QColor(image.pixel(int(p.x()) + dx, int(p.y()))) == colour) return true;
    return false;
}

// What the chart shows of a title text: blanks are kept as non-breaking ones.
QString Plain(QString text) {
    // U+00A0 is turned back into an ordinary blank, so expected titles can be written with plain
    // spaces, such as "t=1 days  (25 h)".
    return text.replace(QChar(0xA0), QLatin1Char(' '));
}

} // namespace

// Each private slot runs as its own test case, and each _data slot feeds rows through QFETCH to
// the slot of the same name.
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
    void legendKeepsOneEntryPerCurve();
    void fixedScaleGivesTheSameTicksEveryTime();
    void legendSwatchesShowTheMarkerColours();
    void valueListStaysInTheChart();
    void thinConstructionGetsFiveToTenLabels_data();
    void thinConstructionGetsFiveToTenLabels();
    void menusAreOffDuringARun();
    void maxRHWindowOpensBesideTheChart();
    void placeBeside_data();
    void placeBeside();
    void placeBelowMenuBar_data();
    void placeBelowMenuBar();
};

void TestResultWindows::chartCurvesAndTitles() {
    Session s(KeltraRules());
    TwoLayers(s);
    // 90000 s is 25 h, or 1.04 days, which the title below shows as "t=1 days  (25 h)".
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
        // Two layers of 5 and 3 cells give 8 cell values plus one point for each outer surface:
        // index 0 at x=0 and index 9 at x=0.1+0.05=0.15 m.
        QCOMPARE(series->count(), 8 + 2);
        QVERIFY(series->isVisible());
        QCOMPARE(series->at(0).x(), 0.0);
        // The end position is compared with a tolerance because 0.1+0.05 is not exactly 0.15 in
        // binary floating point.
        QVERIFY(qAbs(series->at(9).x() - 0.15) < 1e-12);
    }
    // Index 0 is the surface and indices 1 to 5 are the first layer's cells, so index 6 is the
    // second layer's first cell, which starts at Tstart = 20.
    QCOMPARE(chart.Series1->at(6).y(), 20.0); // first cell of the second layer
    // With all three curves shown, the left axis carries both the temperature title and the vapour
    // concentration title, separated by blanks.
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

    // ClearChart empties the title and every series; the three counts are summed so that any one
    // series left over fails.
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

    // Each Show action toggles one curve. Hiding the temperatures also empties Series1 and drops
    // the temperature part of the left axis title.
    chart.ShowTemperatures1->trigger();
    QVERIFY(!chart.Series1->isVisible());
    QCOMPARE(chart.Series1->count(), 0);
    QCOMPARE(Plain(chart.LeftAxis->titleText()), QString::fromUtf8("      v (g/m³)"));
    chart.ShowRH1->trigger();
    chart.Showv1->trigger();
    QVERIFY(!chart.Series2->isVisible() && !chart.Series3->isVisible());
    // With no curve left both axis titles are empty, while the chart title with the time stays.
    QVERIFY(Plain(chart.LeftAxis->titleText()).isEmpty());
    QVERIFY(Plain(chart.RightAxis->titleText()).isEmpty());
    QVERIFY(!Plain(chart.Chart1->title()).isEmpty());
    // Triggering the three actions again restores every curve before the legend checks.
    for (QAction* a : {chart.ShowTemperatures1, chart.ShowRH1, chart.Showv1})
        a->trigger();

    QVERIFY(chart.Chart1->legend()->isVisible());
    QVERIFY(chart.Showbaseloadvalues1->isEnabled());
    // Hiding the legend also disables the value-list option, which is only offered while the
    // legend is on.
    chart.Legendsvisible1->trigger();
    QVERIFY(!chart.Chart1->legend()->isVisible());
    QVERIFY(!chart.Showbaseloadvalues1->isEnabled());
    chart.Legendsvisible1->trigger();
    // The value list and the legend share one place: showing the list hides the legend, and hiding
    // the list brings the legend back.
    chart.Showbaseloadvalues1->trigger();
    QVERIFY(!chart.Chart1->legend()->isVisible()); // the value list takes its place
    chart.Showbaseloadvalues1->trigger();
    QVERIFY(chart.Chart1->legend()->isVisible());
}

void TestResultWindows::chartScaleZoomAndBackground() {
    Session s(KeltraRules());
    TwoLayers(s);
    // Temperature[3] = 35 lies above the fixed scale's top of 30, so only data-scaled axes can
    // reach it.
    s.Solver.Temperature[3] = 35;
    ProfileChartWindow chart(s, nullptr);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.UpdateProfileChart();
    // The fixed scale is the starting mode: -10 to 30 on the left and 0 to 100 on the right.
    QCOMPARE(chart.LeftAxis->min(), -10.0);
    QCOMPARE(chart.LeftAxis->max(), 30.0);
    QCOMPARE(chart.RightAxis->min(), 0.0);
    QCOMPARE(chart.RightAxis->max(), 100.0);
    // The first trigger leaves the fixed scale and fits the axes to the data; the second trigger
    // returns to the fixed scale.
    chart.Usefixedscale1->trigger();
    QVERIFY(chart.LeftAxis->max() >= 35);
    chart.Usefixedscale1->trigger();
    QCOMPARE(chart.LeftAxis->max(), 30.0);

    // Zooming into a 40×40 rectangle at the plot centre narrows the axes below their fixed range.
    chart.Chart1->zoomIn(QRectF(chart.Chart1->plotArea().center(), QSizeF(40, 40)));
    QVERIFY(chart.Chart1->isZoomed());
    chart.UpdateProfileChart(); // an update during a run keeps the user's zoom
    QVERIFY(chart.LeftAxis->max() < 30);
    // Resetchart1 undoes the zoom and restores the fixed range, with x starting at 0 again.
    chart.Resetchart1->trigger();
    QVERIFY(!chart.Chart1->isZoomed());
    QCOMPARE(chart.LeftAxis->max(), 30.0);
    QCOMPARE(chart.BottomAxis->min(), 0.0);

    // The default background is a linear gradient, which Blue1 replaces with a solid fill.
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
    // Processing events lets the chart lay out its plot area before the line positions are read
    // and the scene is rendered.
    QCoreApplication::processEvents();
    // The interface at 0.1 m; 0 and 0.15 m lie on the edges of the plot area.
    auto layers = chart.LayerLineColumns();
    // The one layer line is the interface at 0.1 m; the outer faces get no line.
    QCOMPARE(layers.size(), size_t(1));
    QVERIFY(chart.MeshLineColumns().empty() == false);
    // Mesh lines mark the boundaries between neighbouring cells: 8 cells have 8 - 1 = 7 of them,
    // the interface included.
    QCOMPARE(chart.MeshLineColumns().size(), size_t(8 - 1));

    // The lines belong to the chart's scene: rendering the scene alone shows them.
    const QRectF area = chart.Chart1->plotArea();
    // The image is sized to the scene rectangle so that ColourNear's mapping from scene to pixel
    // lines up one to one.
    QImage image(chart.Chart1->scene()->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // Only the chart's scene is rendered, not the window, which shows that the lines are items
        // of the scene itself.
        chart.Chart1->scene()->render(&p, QRectF(), chart.Chart1->scene()->sceneRect());
    }
    // The layer line is looked for in purple, 128,0,128, at half the plot height.
    QVERIFY(ColourNear(image, chart.Chart1, layers[0], area.center().y(), QColor(128, 0, 128)));

    // Both actions toggle: the mesh, off at first, is switched on, and the layer lines, on at
    // first, are switched off.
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
    // With layer lines off, the interface column shows no purple, although a mesh line in another
    // colour now runs there.
    QVERIFY(!ColourNear(image, chart.Chart1, layers[0], area.center().y(), QColor(128, 0, 128)));
}

void TestResultWindows::maxRHWindowTexts() {
    MaxRHRecord r;
    // The window reads from r, so values written to r later appear after the window refreshes.
    MaxRHWindow w(r, nullptr);
    QCOMPARE(w.windowTitle(), QStringLiteral("Max RH in layers"));
    // Before anything is shown, the labels hold bare captions without values.
    QCOMPARE(w.MaxRHStr->text(), QStringLiteral("Max RH"));
    QCOMPARE(w.atTime->text(), QStringLiteral("t="));
    QCOMPARE(w.atX->text(), QStringLiteral("x="));
    // 0.8449 is shown as 84 % and 151200 s as 42 h and 1 day (1.75 days); the position is followed
    // by its layer number.
    r.MaxRH = 0.8449f;
    r.MaxRHTime = 151200;
    r.MaxRHPosition = 0.0125f;
    r.MaxRHLayer = 2;
    w.show(); // showing writes the last recorded values
    QCOMPARE(w.MaxRHStr->text(), QStringLiteral("Max RH=84 %"));
    QCOMPARE(w.atTime->text(), QStringLiteral("t=1 days  (42 h)"));
    QCOMPARE(w.atX->text(), QStringLiteral("x=0.0125 m (layer 2)"));
    // 0.995 is shown as 100 %, so the percentage is rounded rather than cut off.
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
    // The Stop button's fixed place in the window is checked, along with both timers' intervals in
    // milliseconds and that neither timer runs before a run starts.
    QCOMPARE(f.Button1->geometry(), QRect(24, 80, 153, 25));
    QCOMPARE(f.Timer1->interval(), 100);
    QCOMPARE(f.Timer2->interval(), 500);
    QVERIFY(!f.Timer1->isActive() && !f.Timer2->isActive());
    QCOMPARE(f.Label1->text(), QStringLiteral("Simulation done:"));
    QCOMPARE(f.Done->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // 302400 s is 84 h and is shown as 3 days; ShowProgress writes the share of the run that is
    // done into Done.
    s.State.SimulationTime = 302400;
    f.ShowProgress();
    QCOMPARE(f.Done->text(), QStringLiteral("5 %"));
    QCOMPARE(f.time1->text(), QStringLiteral("3 days  (84 h)"));

    // Escape, pressed to close a menu or a message, leaves the run going; Stop ends it.
    s.Run.RunActive = true;
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());
    QVERIFY(!s.Run.StopRequested);
    f.Button1->click();
    QVERIFY(!f.isVisible());
    QVERIFY(s.Run.StopRequested);
    // StopRequested is cleared again so the check below does not read this stop.
    s.Run.StopRequested = false;

    // A re-activation while a run goes on starts nothing.
    OutputFiles files;
    f.SetOutputFiles(&files);
    s.Run.RunActive = true;
    // FormActivate with RunActive already set returns without stepping the solver, so StepCount
    // stays 0 and the button keeps its Stop caption.
    f.FormActivate();
    QCOMPARE(f.Button1->text(), QStringLiteral("Stop"));
    QCOMPARE(s.Solver.StepCount, 0);
}

void TestResultWindows::solvingWindowRunsWhenActivated() {
    TempDir dir;
    // The small climate file is copied into the temporary folder under the name CANADA.CLI, and
    // ProgramDirectory points the session at that folder, trailing slash included.
    std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", dir.Path() / "CANADA.CLI");
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    s.State.ProgramDirectory = dir.Path().string() + "/";
    // A stop time of 604800 s is seven simulated days, short enough for the run to finish inside
    // the test.
    s.Input.Stoptime = 604800;
    ScriptedPrompts prompts;
    SolvingWindow f(s, prompts, nullptr);
    OutputFiles files;
    // Output files go to the same temporary folder under the base name DEFAULT, which gives the
    // DEFAULT.TE2 checked at the end.
    files.Assign(dir.Path().string() + "/", "DEFAULT");
    f.SetOutputFiles(&files);
    int chartUpdates = 0, freshStarts = 0;
    RunViews views;
    // The callbacks only count calls: FreshStart for each run started, ShowProgress for each chart
    // update.
    views.ShowProgress = [&] { ++chartUpdates; };
    views.FreshStart = [&] { ++freshStarts; };
    f.SetViews(views);
    f.show();
    f.FormActivate();                  // offscreen windows are not activated: the test activates it
    QCoreApplication::processEvents(); // the pending activation from showing starts no second run
    // Closing the output files before the checks puts their full contents on disk for the size
    // check.
    files.Close();
    // Exactly one fresh start shows that the activation queued by show() did not start a second
    // run after the explicit one.
    QCOMPARE(freshStarts, 1);
    QVERIFY(chartUpdates >= 2);
    QVERIFY(s.State.SimulationTime >= 604800);
    // After a finished run the button reads Cancel, the progress timer Timer2 has stopped and
    // Timer1 is running.
    QCOMPARE(f.Button1->text(), QStringLiteral("Cancel"));
    QVERIFY(!s.Run.RunActive);
    QVERIFY(!f.Timer2->isActive());
    QVERIFY(f.Timer1->isActive());
    QTRY_VERIFY(!f.isVisible()); // Timer1 closes the window
    QVERIFY(std::filesystem::file_size(dir.Path() / "DEFAULT.TE2") > 0);
}

void TestResultWindows::legendKeepsOneEntryPerCurve() {
    Session s(KeltraRules());
    TwoLayers(s);
    ProfileChartWindow chart(s, nullptr);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.UpdateProfileChart();
    // Each round hides and shows the temperature and RH curves twice and leaves them shown. Three
    // rounds make twelve toggles, none of which may add a legend entry.
    for (int i = 0; i < 3; ++i)
        for (QAction* a : {chart.ShowTemperatures1, chart.ShowRH1, chart.ShowTemperatures1, chart.ShowRH1})
            a->trigger();
    chart.UpdateProfileChart(); // as a later run does
    QStringList shown;
    // Invisible markers are skipped, so the comparison covers only what the legend shows.
    for (QLegendMarker* m : chart.Chart1->legend()->markers())
        if (m->isVisible()) shown << m->label();
    // Each curve appears exactly once, in series order: temperature, RH, vapour.
    QCOMPARE(shown, QStringList({"Temp (°C)", "RH (%)", QString::fromUtf8("v (g/m³)")}));
}

void TestResultWindows::fixedScaleGivesTheSameTicksEveryTime() {
    Session s(KeltraRules());
    TwoLayers(s);
    s.Solver.Temperature[3] = 55; // scaled to the data, the axes take other tick counts
    ProfileChartWindow chart(s, nullptr);
    chart.UpdateProfileChart();
    auto ticks = [&] {
        return QList<double>{
            chart.LeftAxis->min(),  chart.LeftAxis->max(),  double(chart.LeftAxis->tickCount()),
            chart.RightAxis->min(), chart.RightAxis->max(), double(chart.RightAxis->tickCount())};
    };
    const QList<double> fixed = ticks();
    // On the fixed axes, -10 to 30 with 5 ticks gives steps of 10 on the left, and 0 to 100 with 5
    // ticks gives steps of 25 on the right.
    QCOMPARE(fixed, QList<double>({-10, 30, 5, 0, 100, 5}));
    for (int i = 0; i < 3; ++i) {
        chart.Usefixedscale1->trigger();
        // Three rounds show that leaving and re-entering the fixed scale restores all six values
        // every time, not just the first time.
        QVERIFY(ticks() != fixed);
        chart.Usefixedscale1->trigger();
        QCOMPARE(ticks(), fixed);
    }
}

void TestResultWindows::legendSwatchesShowTheMarkerColours() {
    Session s(KeltraRules());
    TwoLayers(s);
    ProfileChartWindow chart(s, nullptr);
    chart.UpdateProfileChart();
    const struct {
        QLineSeries* series;
        QColor colour;
    } rows[] = {{chart.Series1, Qt::red}, {chart.Series2, Qt::blue}, {chart.Series3, QColor(0, 128, 64)}};
    for (const auto& r : rows) {
        const auto markers = chart.Chart1->legend()->markers(r.series);
        QCOMPARE(markers.size(), 1);
        QCOMPARE(markers[0]->brush().color(), r.colour);
    }
    // Hiding and showing the curve keeps the swatch.
    chart.Showv1->trigger();
    chart.Showv1->trigger();
    QCOMPARE(chart.Chart1->legend()->markers(chart.Series3)[0]->brush().color(), QColor(0, 128, 64));
}

void TestResultWindows::valueListStaysInTheChart() {
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    s.Input.NumLayers = 2;
    s.Input.Layer[1].Cells = 50;
    // Copying layer 1 into layer 2 gives two equal layers of 50 cells each.
    s.Input.Layer[2] = s.Input.Layer[1];
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State); // 100 cells: 102 values
    ProfileChartWindow chart(s, nullptr);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.UpdateProfileChart();
    chart.Showbaseloadvalues1->trigger();
    QCoreApplication::processEvents();
    // valueListRect is in scene coordinates, so it is compared with the chart's rectangle mapped
    // to the scene.
    const QRectF list = chart.valueListRect();
    QVERIFY(!list.isEmpty());
    const QRectF scene = chart.Chart1->mapRectToScene(chart.Chart1->rect());
    QVERIFY2(
        scene.contains(list),
        qPrintable(QString("%1,%2 %3x%4").arg(list.x()).arg(list.y()).arg(list.width()).arg(list.height())));
    // The plot area leaves room for it.
    QVERIFY(chart.Chart1->mapRectToScene(chart.Chart1->plotArea()).right() < list.left());
    // The x labels stay apart beside it: fewer round ticks where the plot is narrow.
    const QValueAxis* x = chart.BottomAxis;
    // The label count is the number of ticks from min to max. The 1e-9 keeps a quotient such as
    // 2.9999999 from flooring to one label too few.
    const int labels = int(std::floor((x->max() - x->min()) / x->tickInterval() + 1e-9)) + 1;
    // The widest label is taken to be the axis maximum printed in the axis's own format.
    const QString widest = QString::asprintf(qPrintable(x->labelFormat()), x->max());
    // Even if every label were as wide as the widest one, all of them must still fit side by side
    // within the plot width.
    QVERIFY2(labels * QFontMetricsF(x->labelsFont()).horizontalAdvance(widest) <
                 chart.Chart1->plotArea().width(),
             qPrintable(QString::number(labels)));
    // Drawn at another resolution (a printer, a picture), the values stay inside their box.
    QImage print(chart.Chart1->size().toSize() * 3, QImage::Format_RGB32);
    // The image is three times the widget size at about three times screen density, so its pixels
    // map back to widget coordinates by dividing by 3.
    print.setDotsPerMeterX(11811); // 300 dpi
    print.setDotsPerMeterY(11811);
    print.fill(Qt::white);
    {
        QPainter p(&print);
        ChartExport::Render(chart.Chart1, p, QRectF(QPointF(0, 0), print.size()), chart.Chart1->size());
    }
    const QRectF box = chart.Chart1->mapRectFromScene(list);
    const QRectF plot = chart.Chart1->plotArea();
    int outside = 0;
    for (int py = 0; py < print.height(); ++py)
        for (int px = int(plot.right() * 3) + 6; px < print.width(); ++px) {
            const QColor c(print.pixel(px, py));
            // Strongly red pixels are taken as value-list text; any of them lying outside the list
            // box, after dividing by 3, counts as spilled.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80 &&
                !box.contains(QPointF(px / 3.0, py / 3.0)))
                ++outside;
        }
    QCOMPARE(outside, 0);
    // A taller window needs fewer columns.
    const double narrow = list.width();
    chart.resize(chart.width(), chart.height() * 2);
    QCoreApplication::processEvents();
    QVERIFY(chart.valueListRect().width() < narrow);
}

void TestResultWindows::thinConstructionGetsFiveToTenLabels_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    // The rows run from 2 mm to 1 m of total thickness, so the tick step has to adapt over nearly
    // three orders of magnitude.
    QTest::newRow("a 2 mm film and a 10 mm board") << 0.002 << 0.01;
    QTest::newRow("two 1 mm sheets") << 0.001 << 0.001;
    QTest::newRow("two layers of 0.1 and 0.05 m") << 0.1 << 0.05;
    QTest::newRow("a metre of masonry") << 0.9 << 0.1;
}

void TestResultWindows::thinConstructionGetsFiveToTenLabels() {
    QFETCH(double, first);
    QFETCH(double, second);
    Session s(KeltraRules());
    TwoLayers(s);
    s.Input.Layer[1].Length = first;
    s.Input.Layer[2].Length = second;
    // InitialiseSolver runs again after the lengths change, since TwoLayers already built cells
    // for the old lengths.
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    ProfileChartWindow chart(s, nullptr);
    chart.UpdateProfileChart();
    const double span = chart.BottomAxis->max() - chart.BottomAxis->min();
    // The x axis spans exactly the total thickness, for example 0.002 + 0.01 = 0.012 m in the
    // first row.
    QVERIFY(qAbs(span - (first + second)) < 1e-12);
    const double step = chart.BottomAxis->tickInterval();
    // This uses the same tick count rule as valueListStaysInTheChart: a step of 0.002 over 0.012 m
    // would give 0.012/0.002 + 1 = 7 labels.
    const int labels = int(std::floor(span / step + 1e-9)) + 1;
    QVERIFY2(labels >= 5 && labels <= 10, qPrintable(QString::number(labels)));
    // Each label shows its tick's value in full.
    const QString format = chart.BottomAxis->labelFormat();
    // The step, printed in the axis format and read back, must give the same number, so the format
    // must carry enough decimals; "%.2f" would print 0.002 as 0.00.
    QCOMPARE(QString::asprintf(qPrintable(format), step).toDouble(), step);
}

void TestResultWindows::menusAreOffDuringARun() {
    Session s(KeltraRules());
    TwoLayers(s);
    ProfileChartWindow chart(s, nullptr);
    QVERIFY(chart.menuBar()->isEnabled());
    // setRunning(true) disables the whole menu bar and, as the loop checks, every menu under it.
    chart.setRunning(true);
    QVERIFY(!chart.menuBar()->isEnabled());
    for (QAction* a : chart.menuBar()->actions())
        QVERIFY(!a->menu() || !a->menu()->isEnabled());
    chart.setRunning(false);
    QVERIFY(chart.menuBar()->isEnabled());
}

void TestResultWindows::maxRHWindowOpensBesideTheChart() {
    Session s(KeltraRules());
    TwoLayers(s);
    ProfileChartWindow chart(s, nullptr);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The window reads from the session's own MaxRH record, which is the one changed below.
    MaxRHWindow w(s.MaxRH, nullptr);
    // The chart window is handed over before show(), which places the new window beside that
    // chart.
    w.setChartWindow(&chart);
    w.show();
    // The two frames must not overlap, and the new window must lie wholly inside the available
    // area of the chart's screen.
    QVERIFY(!w.frameGeometry().intersects(chart.frameGeometry()));
    QVERIFY(chart.screen()->availableGeometry().contains(w.frameGeometry()));
    // The caption shows in full in a title bar's bold 11-point font beside icon and buttons, at
    // the window's default width, not only once the "Stopped" line widens it.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSize(11);
    const QFontMetrics fm(titleFont);
    // The four line heights stand in for the title bar's icon and buttons next to the caption.
    QVERIFY(w.width() >= fm.horizontalAdvance(w.windowTitle()) + 4 * fm.height());
    s.MaxRH.MaxRH = 0.9999f;
    // 31536000 s is 365 days, so five of them make a long time label, while the 7-digit position
    // and the two-digit layer widen the x label.
    s.MaxRH.MaxRHTime = 31536000 * 5.0f;
    s.MaxRH.MaxRHPosition = 0.1234567f;
    s.MaxRH.MaxRHLayer = 20;
    w.UpdateMaxRHWindow();
    for (QLabel* label : {w.MaxRHStr, w.atTime, w.atX}) {
        // Each label must end inside the window and be at least as wide as its text needs, so
        // nothing is clipped.
        QVERIFY2(label->geometry().right() < w.width() && label->sizeHint().width() <= label->width(),
                 qPrintable(label->text()));
        QVERIFY(label->geometry().bottom() < w.height());
    }
}

void TestResultWindows::placeBeside_data() {
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1920, 1080);
    // In every row the window is 200×100 on a 1920×1080 screen. Here the chart ends at 641+637 =
    // 1278, so the window starts 4 px to the right at 1282, level with the chart's top.
    QTest::newRow("room on the right") << QRect(641, 309, 637, 461) << QPoint(1282, 309);
    // Right of this chart only 1920 - 1837 = 83 px are free, too few for 200, so the window goes
    // left: 1200 - 4 - 200 = 996.
    QTest::newRow("room on the left only") << QRect(1200, 100, 637, 461) << QPoint(996, 100);
    // With no side free, the window goes to the top of the screen at the side with more room. Here
    // 20 px on the right against none on the left gives x = 1920 - 200 = 1720.
    QTest::newRow("a chart as wide as the screen") << QRect(0, 50, 1900, 900) << QPoint(1720, 0);
    // The 100 px gap on the left beats the 20 px gap on the right, so the window takes the
    // top-left corner 0,0.
    QTest::newRow("a chart near the right edge, no side free") << QRect(100, 50, 1800, 900) << QPoint(0, 0);
    // With 20 px free on the left and 100 px on the right, the window takes the top-right corner
    // at x = 1720.
    QTest::newRow("a chart near the left edge, no side free") << QRect(20, 50, 1800, 900) << QPoint(1720, 0);
    // A top of 1000 would put the window's bottom at 1100, so y is pulled up to 1080 - 100 = 980.
    QTest::newRow("a chart low on the screen") << QRect(641, 1000, 637, 461) << QPoint(1282, 980);
}

void TestResultWindows::placeBeside() {
    QFETCH(QRect, chart);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceBeside(chart, QSize(200, 100), QRect(0, 0, 1920, 1080)), place);
}

void TestResultWindows::placeBelowMenuBar_data() {
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("the viewer under a maximized main window")
        << QRect(0, 24, 1920, 25) << QSize(753, 305) << QRect(583, 53, 753, 305);
    QTest::newRow("the results chart on a small screen: shortened")
        << QRect(0, 24, 1024, 25) << QSize(960, 600) << QRect(32, 53, 960, 547);
    QTest::newRow("a main window lower down")
        << QRect(300, 400, 544, 25) << QSize(630, 482) << QRect(645, 429, 630, 482);
}

void TestResultWindows::placeBelowMenuBar() {
    QFETCH(QRect, bar);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    // A bar 1024 wide marks the small-screen row, which gets a 1024×600 screen; the other rows use
    // 1920×1080.
    const QRect screen(0, 0, bar.width() == 1024 ? 1024 : 1920, bar.width() == 1024 ? 600 : 1080);
    QCOMPARE(PlaceBelowMenuBar(bar, size, screen), placed);
}

QTEST_MAIN(TestResultWindows)
#include "tst_resultwindows.moc"
