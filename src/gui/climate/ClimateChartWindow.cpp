#include "gui/climate/ClimateChartWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/engine/Session.h"
#include "gui/results/WindowPlacement.h"
#include "gui/widgets/ChartBackground.h"
#include "gui/widgets/RoundTicks.h"

namespace {

QList<QPointF> ToPoints(const std::vector<ClimateChartPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points)
        list.append(QPointF(p.X, p.Y));
    return list;
}

// A scaled axis: the data range rounded out to round numbers, or the fixed range as it is.
void SetRange(QValueAxis* axis, const std::optional<AxisRange>& range) {
    if (!range) return;
    double lo = range->Min, hi = range->Max;
    if (!(hi > lo)) { // a single record
        lo -= 1;
        hi += 1;
    }
    // Round numbers are found from the same tick count each time, so a redraw of the same data
    // gives the same scale.
    axis->setTickCount(5);
    axis->setRange(lo, hi);
    if (!range->Fixed) axis->applyNiceNumbers();
}

// The wait cursor while the chart is filled.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

ClimateChartWindow::ClimateChartWindow(const Session& s, QWidget* parent)
    : QMainWindow(parent, Qt::Tool), m_s(s) {
    setObjectName(QStringLiteral("ClimChartForm"));
    setWindowTitle(QStringLiteral("Climate data chart"));
    resize(630, 482);
    OpenBelowMainMenu(this); // stays on top, so it must leave the main menu free

    // The check boxes: row 1 T outdoor, v outdoor, I outdoor, dP; row 2 T, v, I indoor.
    auto* boxes = new QGroupBox;
    boxes->setObjectName(QStringLiteral("GroupBox1"));
    boxes->setFixedHeight(57);
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins(8, 4, 8, 4);
    const struct {
        int series, row, column;
        bool checked;
    } places[] = {{0, 0, 0, true},  {2, 0, 1, true},  {1, 0, 2, false}, {3, 0, 3, false},
                  {4, 1, 0, false}, {6, 1, 1, false}, {5, 1, 2, false}};
    for (const auto& p : places) {
        auto* box = new QCheckBox(QString::fromUtf8(ClimateSeries(p.series).CheckBoxCaption));
        box->setObjectName(QStringLiteral("CheckBox%1").arg(p.series + 1));
        box->setChecked(p.checked);
        grid->addWidget(box, p.row, p.column);
        connect(box, &QCheckBox::clicked, this, &ClimateChartWindow::RedrawClimateChart);
        CheckBoxes[static_cast<std::size_t>(p.series)] = box;
    }

    Chart1 = new QChart;
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setAnimationOptions(QChart::NoAnimation);
    BottomAxis = new QCategoryAxis;
    BottomAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    LeftAxis = new QValueAxis;
    RightAxis = new QValueAxis;
    Chart1->addAxis(BottomAxis, Qt::AlignBottom);
    Chart1->addAxis(LeftAxis, Qt::AlignLeft);
    Chart1->addAxis(RightAxis, Qt::AlignRight);
    for (QValueAxis* axis : {LeftAxis, RightAxis})
        KeepRoundTicks(axis, 8); // also when zoomed
    for (int i = 0; i < ClimateSeriesCount; ++i) {
        const ClimateSeriesLook& look = ClimateSeries(i);
        auto* series = new QLineSeries;
        series->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        series->setName(QString::fromUtf8(look.Title));
        series->setPen(QPen(QColor(look.Red, look.Green, look.Blue), 1));
        Chart1->addSeries(series);
        series->attachAxis(BottomAxis);
        series->attachAxis(look.RightAxis ? RightAxis : LeftAxis);
        Series[static_cast<std::size_t>(i)] = series;
    }
    Chart1->legend()->setAlignment(Qt::AlignRight);
    connect(BottomAxis, &QValueAxis::rangeChanged, this, &ClimateChartWindow::LabelBottomAxis);

    Chart1View = new QChartView(Chart1);
    Chart1View->setObjectName(QStringLiteral("Chart1View"));
    Chart1View->setRubberBand(QChartView::RectangleRubberBand);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(boxes);
    layout->addWidget(Chart1View, 1);
    setCentralWidget(central);

    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    auto check = [&](QMenu* menu, const char* name, const char* caption, bool checked) {
        QAction* a = item(menu, name, caption);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    copy = item(file, "copy", "&Copy chart to clipboard...");
    SaveAs1 = item(file, "SaveAs1", "Save chart to *.EMF...");
    file->addSeparator();
    Print1 = item(file, "Print1", "&Print preview of chart...");
    PrintSetup1 = item(file, "PrintSetup1", "P&rint Setup...");
    file->addSeparator();
    Exit1 = item(file, "Exit1", "E&xit");
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    Legendsvisible1 = check(options, "Legendsvisible1", "Chart legends visible", true);
    options->addSeparator();
    UsetimeString1 = check(options, "UsetimeString1", "Use time string", false);
    Usehours1 = check(options, "Usehours1", "Use hours", false);
    Usedays1 = check(options, "Usedays1", "Use days", false);
    Usemonths1 = check(options, "Usemonths1", "Use months", true);
    options->addSeparator();
    Editchart1 = item(options, "Editchart1", "Edit chart");
    Undozoom1 = item(options, "Undozoom1", "Undo zoom");
    Bluepanel1 = check(options, "Bluepanel1", "Blue panel", true);
    auto* units = new QActionGroup(this);
    for (QAction* a : {UsetimeString1, Usehours1, Usedays1, Usemonths1}) {
        units->addAction(a);
        connect(a, &QAction::triggered, this, &ClimateChartWindow::chooseTimeUnit);
    }

    // Export, printing and the chart editor stay off until chart commands take them over.
    for (QAction* a : {copy, SaveAs1, Print1, PrintSetup1, Editchart1})
        a->setEnabled(false);

    connect(Exit1, &QAction::triggered, this, &QWidget::hide);
    connect(Legendsvisible1, &QAction::triggered, this, &ClimateChartWindow::showLegend);
    connect(Undozoom1, &QAction::triggered, this, &ClimateChartWindow::undoZoom);
    connect(Bluepanel1, &QAction::triggered, this, &ClimateChartWindow::showBluePanel);

    showBluePanel();
    RedrawClimateChart();
}

ClimateTimeUnit ClimateChartWindow::TimeUnit() const {
    if (UsetimeString1->isChecked()) return ClimateTimeUnit::TimeString;
    if (Usehours1->isChecked()) return ClimateTimeUnit::Hours;
    if (Usedays1->isChecked()) return ClimateTimeUnit::Days;
    return ClimateTimeUnit::Months;
}

void ClimateChartWindow::RedrawClimateChart() {
    std::array<bool, ClimateSeriesCount> checked{};
    for (std::size_t i = 0; i < checked.size(); ++i)
        checked[i] = CheckBoxes[i]->isChecked();
    m_data = BuildClimateChart(m_s.Climate, checked, TimeUnit());
    // Every axis change re-lays out the points of the series on it: the series are emptied
    // while the axes are set, and each is filled once, on its final axes.
    for (QLineSeries* series : Series)
        series->clear();
    BottomAxis->setTitleText(QString::fromStdString(m_data.BottomTitle));
    ApplyRanges();
    for (std::size_t i = 0; i < Series.size(); ++i) {
        Series[i]->setVisible(m_data.Visible[i]);
        Series[i]->replace(ToPoints(m_data.Points[i]));
    }
}

// The axes fitted to the data drawn; the user's zoom is undone.
void ClimateChartWindow::ApplyRanges() {
    Chart1->zoomReset();
    m_zoomKept = false;
    SetRange(LeftAxis, m_data.Left);
    SetRange(RightAxis, m_data.Right);
    if (m_data.Bottom) {
        const AxisRange r = *m_data.Bottom;
        BottomAxis->setRange(r.Min, r.Max > r.Min ? r.Max : r.Min + 1);
    }
    LabelBottomAxis(BottomAxis->min(), BottomAxis->max());
}

// Labels at round times within the shown range, rebuilt whenever the range changes (zoom).
void ClimateChartWindow::LabelBottomAxis(double lo, double hi) {
    if (m_labelling) return;
    m_labelling = true;
    for (const QString& label : BottomAxis->categoriesLabels())
        BottomAxis->remove(label);
    BottomAxis->setStartValue(lo - (hi - lo) * 1e-9);
    for (const AxisTick& t : ClimateTimeTicks(lo, hi, TimeUnit(), 8))
        BottomAxis->append(QString::fromStdString(t.Label), t.Value);
    BottomAxis->setRange(lo, hi);
    m_labelling = false;
}

void ClimateChartWindow::chooseTimeUnit() {
    // A zoom stays: the same stretch of time, now in the new unit, and the same value ranges.
    const bool zoomed = Chart1->isZoomed() || m_zoomKept;
    const double scale = ClimateTimeScale(m_data.Unit) / ClimateTimeScale(TimeUnit());
    const double lo = BottomAxis->min() * scale, hi = BottomAxis->max() * scale;
    const QPointF left(LeftAxis->min(), LeftAxis->max()), right(RightAxis->min(), RightAxis->max());
    RedrawClimateChart();
    if (!zoomed) return;
    LeftAxis->setRange(left.x(), left.y());
    RightAxis->setRange(right.x(), right.y());
    BottomAxis->setRange(lo, hi);
    LabelBottomAxis(lo, hi);
    m_zoomKept = true;
}

void ClimateChartWindow::undoZoom() {
    ApplyRanges();
}

void ClimateChartWindow::showLegend() {
    Chart1->legend()->setVisible(Legendsvisible1->isChecked());
}

void ClimateChartWindow::showBluePanel() {
    Chart1->setBackgroundBrush(ChartBackground(Bluepanel1->isChecked()));
}

void ClimateChartWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return; // restored from the task bar: the curves stay
    setWindowTitle(QStringLiteral("Climate data chart - [") +
                   QString::fromStdString(m_s.Input.ClimateFileName) + QStringLiteral("]"));
    const WaitCursor wait;
    RedrawClimateChart();
}
