// The climate chart window on its own: check boxes, series and axes, the time units, the flat
// series rule, zoom, caption.
#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QtTest>

#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/climate/ClimateChartWindow.h"

namespace {

// An hourly year in memory: outdoor temperature swings, no sun outdoors.
void HourlyYear(TClimateData& c) {
    c.Count = 8761;
    for (std::size_t k = 1; k <= 8761; ++k) {
        c.Time[k] = static_cast<float>((k - 1) * 3600);
        c.Tout[k] = static_cast<float>(k % 24) - 5;
        c.Tin[k] = 20;
        c.Iout[k] = 0;
        c.Iin[k] = static_cast<float>(k % 7) * 10;
        c.vout[k] = 0.004f;
        c.vin[k] = 0.008f;
        c.dP[k] = static_cast<float>(k % 5);
    }
}

struct Chart {
    Chart() : s(KeltraRules()) {
        SetDefaults(s.Input, s.State, s.Rules);
        HourlyYear(s.Climate);
    }
    Session s;
    ClimateChartWindow window{s, nullptr};
    void Check(std::initializer_list<int> boxes) {
        for (std::size_t i = 0; i < window.CheckBoxes.size(); ++i) {
            const bool on = std::find(boxes.begin(), boxes.end(), int(i) + 1) != boxes.end();
            if (window.CheckBoxes[i]->isChecked() != on) window.CheckBoxes[i]->click();
        }
    }
};

} // namespace

class TestClimateChart : public QObject {
    Q_OBJECT
private slots:
    void controlsSeriesAndMenu();
    void checkBoxesChooseTheSeries();
    void unitSwitchScalesEveryXAndKeepsTheZoom();
    void zoomedAxesKeepRoundTicks();
    void flatSeriesGetATenUnitRange_data();
    void flatSeriesGetATenUnitRange();
    void timeStringLabels();
    void captionAndOptions();
};

void TestClimateChart::controlsSeriesAndMenu() {
    Chart c;
    ClimateChartWindow& w = c.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Climate data chart"));
    QCOMPARE(w.size(), QSize(630, 482));
    const struct {
        const char* box;
        bool checked;
        const char* title;
        QColor colour;
        bool right;
    } rows[] = {
        {"T outdoor", true, "T outdoor, [°C]", Qt::red, false},
        {"I outdoor", false, "I outdoor, [W/m²]", Qt::blue, true},
        {"v, outdoor", true, "v outdoor, [g/m³]", QColor(0, 128, 64), false},
        {"dP", false, "dP [Pa]", Qt::black, false},
        {"T indoor", false, "T indoor, [°C]", Qt::red, false},
        {"I, indoor", false, "I indoor, [W/m²]", Qt::blue, true},
        {"v, indoor", false, "v indoor, [g/m³]", QColor(0, 128, 64), false},
    };
    for (int i = 0; i < 7; ++i) {
        const auto& r = rows[i];
        QCheckBox* box = w.CheckBoxes[std::size_t(i)];
        QLineSeries* series = w.Series[std::size_t(i)];
        QCOMPARE(box->objectName(), QStringLiteral("CheckBox%1").arg(i + 1));
        QCOMPARE(box->text(), QString::fromUtf8(r.box));
        QCOMPARE(box->isChecked(), r.checked);
        QCOMPARE(series->objectName(), QStringLiteral("Series%1").arg(i + 1));
        QCOMPARE(series->name(), QString::fromUtf8(r.title));
        QCOMPARE(series->color(), r.colour);
        QCOMPARE(series->pointsVisible(), false);
        QVERIFY(
            series->attachedAxes().contains(r.right ? static_cast<QAbstractAxis*>(w.RightAxis) : w.LeftAxis));
        QVERIFY(series->attachedAxes().contains(w.BottomAxis));
    }
    for (QAction* a : {w.copy, w.SaveAs1, w.Print1, w.PrintSetup1, w.Editchart1})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    const struct {
        QAction* action;
        const char* name;
        const char* caption;
    } items[] = {
        {w.copy, "copy", "&Copy chart to clipboard..."},
        {w.SaveAs1, "SaveAs1", "Save chart to *.EMF..."},
        {w.Print1, "Print1", "&Print preview of chart..."},
        {w.PrintSetup1, "PrintSetup1", "P&rint Setup..."},
        {w.Exit1, "Exit1", "E&xit"},
        {w.Legendsvisible1, "Legendsvisible1", "Chart legends visible"},
        {w.UsetimeString1, "UsetimeString1", "Use time string"},
        {w.Usehours1, "Usehours1", "Use hours"},
        {w.Usedays1, "Usedays1", "Use days"},
        {w.Usemonths1, "Usemonths1", "Use months"},
        {w.Editchart1, "Editchart1", "Edit chart"},
        {w.Undozoom1, "Undozoom1", "Undo zoom"},
        {w.Bluepanel1, "Bluepanel1", "Blue panel"},
    };
    for (const auto& i : items) {
        QCOMPARE(i.action->objectName(), QString::fromUtf8(i.name));
        QCOMPARE(i.action->text(), QString::fromUtf8(i.caption));
    }
    QVERIFY(w.Usemonths1->isChecked() && w.Legendsvisible1->isChecked() && w.Bluepanel1->isChecked());
}

void TestClimateChart::checkBoxesChooseTheSeries() {
    Chart c;
    ClimateChartWindow& w = c.window;
    w.RedrawClimateChart();
    QCOMPARE(w.Series[0]->count(), 8761);
    QCOMPARE(w.Series[2]->count(), 8761);
    QCOMPARE(w.Series[2]->at(5).y(), double(1000 * 0.004f));
    QCOMPARE(w.Series[1]->count(), 0);
    QVERIFY(!w.Series[1]->isVisible());

    c.Check({4, 6});
    QVERIFY(!w.Series[0]->isVisible() && w.Series[0]->count() == 0);
    QVERIFY(w.Series[3]->isVisible() && w.Series[5]->isVisible());
    QCOMPARE(w.Series[5]->count(), 8761);
    QCOMPARE(w.Series[5]->at(8760).y(), double(c.s.Climate.Iin[8761]));

    // Nothing checked: an empty chart whose bottom title still follows the unit.
    c.Check({});
    for (QLineSeries* s : w.Series)
        QVERIFY(s->count() == 0 && !s->isVisible());
    w.Usehours1->trigger();
    QCOMPARE(w.BottomAxis->titleText(), QStringLiteral("t [h]"));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestClimateChart::unitSwitchScalesEveryXAndKeepsTheZoom() {
    Chart c;
    ClimateChartWindow& w = c.window;
    w.show();
    QCOMPARE(w.BottomAxis->titleText(), QStringLiteral("t [months]"));
    const QList<QPointF> months = w.Series[0]->points();
    QCOMPARE(months.size(), 8761);
    QCOMPARE(w.BottomAxis->max(), 12.0);
    w.Chart1->zoomIn(QRectF(100, 100, 50, 50));
    QVERIFY(w.Chart1->isZoomed());
    const double zoomLo = w.BottomAxis->min(), zoomHi = w.BottomAxis->max();
    const double leftLo = w.LeftAxis->min(), leftHi = w.LeftAxis->max();
    QVERIFY(zoomHi - zoomLo < 6);

    // The zoom stays through unit changes: the same months, now in days, then in hours.
    w.Usedays1->trigger();
    QCOMPARE(w.BottomAxis->titleText(), QStringLiteral("t [days]"));
    QVERIFY(qAbs(w.BottomAxis->min() - zoomLo * 2628000 / 86400) < 1e-6);
    QVERIFY(qAbs(w.BottomAxis->max() - zoomHi * 2628000 / 86400) < 1e-6);
    QCOMPARE(w.LeftAxis->min(), leftLo);
    QCOMPARE(w.LeftAxis->max(), leftHi);
    w.Usehours1->trigger();
    QVERIFY(qAbs(w.BottomAxis->max() - zoomHi * 2628000 / 3600) < 1e-5);
    w.Usedays1->trigger();
    w.Undozoom1->trigger();
    const QList<QPointF> days = w.Series[0]->points();
    QCOMPARE(days.size(), months.size());
    for (qsizetype k = 0; k < days.size(); ++k) {
        QVERIFY(qAbs(days[k].x() - months[k].x() * 2628000 / 86400) < 1e-9 * (1 + days[k].x()));
        QCOMPARE(days[k].y(), months[k].y());
    }
    QCOMPARE(w.BottomAxis->max(), 365.0);

    const struct {
        QAction* unit;
        const char* title;
        double last;
    } rows[] = {{w.Usehours1, "t [h]", 8760}, {w.UsetimeString1, "t", 31536000}};
    for (const auto& r : rows) {
        r.unit->trigger();
        QVERIFY(r.unit->isChecked() && !w.Usedays1->isChecked());
        QCOMPARE(w.BottomAxis->titleText(), QString::fromUtf8(r.title));
        QCOMPARE(w.Series[0]->at(8760).x(), r.last);
    }
}

// A zoomed vertical axis is labelled at round values (12.7, 27.4 were met).
void TestClimateChart::zoomedAxesKeepRoundTicks() {
    Chart c;
    ClimateChartWindow& w = c.window;
    w.show();
    const struct { double lo, hi, step; } rows[] = {{12.7, 27.4, 2}, {-4.6, 45.6, 10}, {9.1, 11.3, 0.5}};
    for (const auto& r : rows) {
        w.LeftAxis->setRange(r.lo, r.hi);
        QCOMPARE(w.LeftAxis->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(w.LeftAxis->tickAnchor(), 0.0);
        QCOMPARE(w.LeftAxis->tickInterval(), r.step);
    }
}

void TestClimateChart::flatSeriesGetATenUnitRange_data() {
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("I outdoor zero all year") << QList<int>{2} << true << -5.0 << 5.0;
    QTest::newRow("T indoor constant") << QList<int>{5} << false << 15.0 << 25.0;
    QTest::newRow("v indoor constant") << QList<int>{7} << false << 3.0 << 13.0;
}

void TestClimateChart::flatSeriesGetATenUnitRange() {
    QFETCH(QList<int>, boxes);
    QFETCH(bool, right);
    QFETCH(double, min);
    QFETCH(double, max);
    Chart c;
    ClimateChartWindow& w = c.window;
    for (QCheckBox* b : w.CheckBoxes)
        b->setChecked(false);
    for (int b : boxes)
        w.CheckBoxes[std::size_t(b - 1)]->setChecked(true);
    w.RedrawClimateChart();
    const QValueAxis* axis = right ? w.RightAxis : w.LeftAxis;
    QVERIFY(qAbs(axis->min() - min) < 1e-4);
    QVERIFY(qAbs(axis->max() - max) < 1e-4);

    // A varying series is scaled to its data, rounded out.
    c.Check({6});
    QCOMPARE(w.RightAxis->min(), 0.0);
    QCOMPARE(w.RightAxis->max(), 60.0);
}

void TestClimateChart::timeStringLabels() {
    Chart c;
    ClimateChartWindow& w = c.window;
    w.UsetimeString1->trigger();
    QCOMPARE(w.BottomAxis->titleText(), QStringLiteral("t"));
    const QStringList labels = w.BottomAxis->categoriesLabels();
    QCOMPARE(labels.first(), QStringLiteral("0s"));
    QCOMPARE(labels.last(), QStringLiteral("1y"));
    QVERIFY(labels.contains(QStringLiteral("6q")));
    // Zooming into two days relabels the axis in hours.
    w.BottomAxis->setRange(0, 172800);
    QVERIFY(w.BottomAxis->categoriesLabels().contains(QStringLiteral("1d12h")));
}

void TestClimateChart::captionAndOptions() {
    Chart c;
    ClimateChartWindow& w = c.window;
    c.s.Input.ClimateFileName = "TEST.CLI";
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Climate data chart - [TEST.CLI]"));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(w.Chart1->legend()->isVisible());
    w.Legendsvisible1->trigger();
    QVERIFY(!w.Legendsvisible1->isChecked() && !w.Chart1->legend()->isVisible());
    QCOMPARE(w.Chart1->backgroundBrush().style(), Qt::LinearGradientPattern);
    w.Bluepanel1->trigger();
    QCOMPARE(w.Chart1->backgroundBrush().color(), QColor(Qt::white));
    QCOMPARE(w.Chart1->backgroundBrush().style(), Qt::SolidPattern);
    w.Exit1->trigger();
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestClimateChart)
#include "tst_climatechart.moc"
