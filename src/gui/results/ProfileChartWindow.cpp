#include "gui/results/ProfileChartWindow.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QValueAxis>
#include <utility>

#include <algorithm>
#include <cmath>

#include "core/app/ProfileChartData.h"
#include "core/engine/Session.h"
#include "gui/results/ChartLineOverlay.h"
#include "gui/results/ValueLegend.h"
#include "gui/widgets/ChartBackground.h"

namespace {

constexpr int FixedScaleTicks = 5; // -10, 0, 10, 20, 30 on the left; 0, 25, ..., 100 on the right

// Chart titles are laid out as rich text, which would merge the blanks of "days  (" and of
// "      v (g/m³)"; non-breaking blanks keep them.
QString TitleText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char(' '), QChar(0xA0));
}

QList<QPointF> ToPoints(const std::vector<ChartPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points)
        list.append(QPointF(p.X, p.Y));
    return list;
}

// The data range of the visible series on one axis; nothing when they hold no point.
bool DataRange(std::initializer_list<const QLineSeries*> series, bool horizontal, double& lo, double& hi) {
    bool any = false;
    for (const QLineSeries* s : series) {
        if (!s->isVisible()) continue;
        for (const QPointF& p : s->points()) {
            const double v = horizontal ? p.x() : p.y();
            if (!std::isfinite(v)) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    }
    return any;
}

} // namespace

ProfileChartWindow::ProfileChartWindow(const Session& s, QWidget* parent, ProfileChartLook look)
    : QMainWindow(parent, Qt::Tool), m_s(s), m_look(std::move(look)) {
    setObjectName(QStringLiteral("TempForm"));
    setWindowTitle(QStringLiteral("Chart"));
    resize(m_look.Size);

    BuildChart();
    BuildAxes();
    BuildSeries();
    BuildView();
    BuildFileMenu();
    BuildOptionsMenu();
    ConnectMenuHandlers();

    applyLegend();
    applyScale();
    applyBackground();

    // Centred on the screen when first shown.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void ProfileChartWindow::BuildChart() {
    Chart1 = new QChart;
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setAnimationOptions(QChart::NoAnimation);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    Chart1->setTitleFont(titleFont);
    Chart1->setTitleBrush(Qt::black);
}

void ProfileChartWindow::BuildAxes() {
    BottomAxis = new QValueAxis;
    LeftAxis = new QValueAxis;
    RightAxis = new QValueAxis;
    BottomAxis->setTitleText(QStringLiteral("x (m)"));
    BottomAxis->setTickType(QValueAxis::TicksDynamic);
    BottomAxis->setTickAnchor(0);
    BottomAxis->setTickInterval(0.01);
    BottomAxis->setLabelFormat(QStringLiteral("%.2f"));
    LeftAxis->setGridLineVisible(false);
    Chart1->addAxis(BottomAxis, Qt::AlignBottom);
    Chart1->addAxis(LeftAxis, Qt::AlignLeft);
    Chart1->addAxis(RightAxis, Qt::AlignRight);
}

// The three curves, each with a scatter series of its point markers, and the legend's swatches.
void ProfileChartWindow::BuildSeries() {
    struct Look {
        const char* name;
        const char* title;
        QColor line;
        Qt::PenStyle style;
        QScatterSeries::MarkerShape shape;
        int markerSize;
        QColor marker;
        QValueAxis* axis;
    };
    const Look looks[] = {
        {"Series1", "Temp (°C)", Qt::red, Qt::SolidLine, QScatterSeries::MarkerShapeRectangle, 3, Qt::red,
         LeftAxis},
        {"Series2", "RH (%)", Qt::blue, Qt::DotLine, QScatterSeries::MarkerShapeTriangle, 7, Qt::blue,
         RightAxis},
        {"Series3", m_look.VapourTitle, QColor(0, 0, 65), Qt::DashDotLine, QScatterSeries::MarkerShapeCircle,
         7, QColor(0, 128, 64), LeftAxis},
    };
    QLineSeries* made[3];
    for (int i = 0; i < 3; ++i) {
        const Look& l = looks[i];
        auto* series = new QLineSeries;
        series->setObjectName(QString::fromUtf8(l.name));
        series->setName(QString::fromUtf8(l.title));
        series->setPen(QPen(l.line, 1, l.style));
        Chart1->addSeries(series);
        series->attachAxis(BottomAxis);
        series->attachAxis(l.axis);
        made[i] = series;
        // The point markers: a scatter series over the same points, kept out of the legend.
        auto* marks = new QScatterSeries;
        marks->setObjectName(QString::fromUtf8(l.name) + QStringLiteral("Marks"));
        marks->setMarkerShape(l.shape);
        marks->setMarkerSize(l.markerSize);
        marks->setColor(l.marker);
        marks->setBorderColor(l.marker);
        Chart1->addSeries(marks);
        marks->attachAxis(BottomAxis);
        marks->attachAxis(l.axis);
        m_marks[i] = marks;
    }
    Series1 = made[0];
    Series2 = made[1];
    Series3 = made[2];
    Chart1->legend()->setAlignment(Qt::AlignRight);
    hideMarkerLegends();
    // Each swatch in the colour of the curve's markers, which is what the eye sees of it.
    for (int i = 0; i < 3; ++i)
        for (QLegendMarker* m : Chart1->legend()->markers(made[i]))
            m->setBrush(looks[i].marker);
}

// The view of the chart and the layer lines and value list drawn in its scene.
void ProfileChartWindow::BuildView() {
    Chart1View = new QChartView(Chart1, this);
    Chart1View->setObjectName(QStringLiteral("Chart1View"));
    Chart1View->setRubberBand(QChartView::RectangleRubberBand);
    Chart1View->setRenderHint(QPainter::Antialiasing);
    setCentralWidget(Chart1View);

    m_lines = new ChartLineOverlay(*this, Chart1);
    m_values = new ValueLegend(Chart1);
    connect(Chart1, &QChart::geometryChanged, this, [this] {
        m_values->Relayout();
        applyLegend();
    });
    connect(Chart1, &QChart::plotAreaChanged, this, [this] {
        applyBottomTicks();
        m_lines->PlotAreaMoved();
        m_lines->update();
        m_values->update();
    });
    for (QValueAxis* axis : {BottomAxis, LeftAxis, RightAxis})
        connect(axis, &QValueAxis::rangeChanged, this, [this] { m_lines->update(); });
}

void ProfileChartWindow::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Copytoclipboard1 = AddItem(file, "Copytoclipboard1", "&Copy to clipboard...");
    SaveasmetafileEMF1 = AddItem(file, "SaveasmetafileEMF1", "Save as metafile (EMF)...");
    file->addSeparator();
    Printpreview1 = AddItem(file, "Printpreview1", "Print preview...");
    PrintSetup1 = AddItem(file, "PrintSetup1", "P&rint Setup...");
    file->addSeparator();
    Exit1 = AddItem(file, "Exit1", "E&xit");
    // Export, printing and the chart editor come alive when the window's chart commands connect them.
    for (QAction* a : {Copytoclipboard1, SaveasmetafileEMF1, Printpreview1, PrintSetup1})
        a->setEnabled(false);
}

void ProfileChartWindow::BuildOptionsMenu() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    ShowTemperatures1 = AddCheck(options, "ShowTemperatures1", "Show Temperatures", true);
    ShowRH1 = AddCheck(options, "ShowRH1", "Show RH", true);
    Showv1 = AddCheck(options, "Showv1", "Show v", true);
    Legendsvisible1 = AddCheck(options, "Legendsvisible1", "Legends visible", true);
    Showbaseloadvalues1 = AddCheck(options, "Showbaseloadvalues1", "Show values for first series", false);
    options->addSeparator();
    Usefixedscale1 = AddCheck(options, "Usefixedscale1", "Use fixed scale", true);
    options->addSeparator();
    Showlayers1 = AddCheck(options, "Showlayers1", "Show layers", true);
    Showmesh1 = AddCheck(options, "Showmesh1", "Show numerical mesh", false);
    options->addSeparator();
    EditChart1 = AddItem(options, "EditChart1", "Edit Chart");
    EditChart1->setEnabled(false);
    Resetchart1 = AddItem(options, "Resetchart1", "Undo zoom");
    Blue1 = AddCheck(options, "Blue1", "Blue panel", true);
}

void ProfileChartWindow::ConnectMenuHandlers() {
    connect(Exit1, &QAction::triggered, this, &ProfileChartWindow::hideChart);
    connect(ShowTemperatures1, &QAction::triggered, this, &ProfileChartWindow::toggleTemperatures);
    connect(ShowRH1, &QAction::triggered, this, &ProfileChartWindow::toggleRH);
    connect(Showv1, &QAction::triggered, this, &ProfileChartWindow::toggleVapour);
    connect(Legendsvisible1, &QAction::triggered, this, &ProfileChartWindow::toggleLegend);
    connect(Showbaseloadvalues1, &QAction::triggered, this, &ProfileChartWindow::toggleValueLegend);
    connect(Usefixedscale1, &QAction::triggered, this, &ProfileChartWindow::toggleFixedScale);
    connect(Showlayers1, &QAction::triggered, this, &ProfileChartWindow::toggleLayerLines);
    connect(Showmesh1, &QAction::triggered, this, &ProfileChartWindow::toggleMeshLines);
    connect(Resetchart1, &QAction::triggered, this, &ProfileChartWindow::undoZoom);
    connect(Blue1, &QAction::triggered, this, &ProfileChartWindow::toggleBluePanel);
}

// A plain item; what it does is connected where it is used.
QAction* ProfileChartWindow::AddItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    return a;
}

// A check item; toggling happens in its handler.
QAction* ProfileChartWindow::AddCheck(QMenu* menu, const char* name, const char* caption, bool checked) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

void ProfileChartWindow::UpdateProfileChart() {
    ProfileCurveChoice choice;
    choice.Temperatures = ShowTemperatures1->isChecked();
    choice.RH = ShowRH1->isChecked();
    choice.Vapour = Showv1->isChecked();
    m_data = m_look.Build(m_s, choice);

    Chart1->setTitle(TitleText(m_data.Title));
    Series1->replace(ToPoints(m_data.Temperature));
    Series2->replace(ToPoints(m_data.RH));
    Series3->replace(ToPoints(m_data.Vapour));
    Series1->setVisible(m_data.TemperatureVisible);
    Series2->setVisible(m_data.RHVisible);
    Series3->setVisible(m_data.VapourVisible);
    for (int i = 0; i < 3; ++i) {
        const QLineSeries* line = i == 0 ? Series1 : i == 1 ? Series2 : Series3;
        m_marks[i]->replace(line->points());
        m_marks[i]->setVisible(line->isVisible());
    }
    // Showing a series shows its legend entry again: the markers' unnamed ones stay hidden.
    hideMarkerLegends();
    LeftAxis->setTitleText(TitleText(m_data.LeftAxisTitle));
    RightAxis->setTitleText(TitleText(m_data.RightAxisTitle));
    applyScale();
    applyLegend();
    m_lines->update();
}

void ProfileChartWindow::ClearChart() {
    m_data = ProfileChartData{};
    for (QLineSeries* s : {Series1, Series2, Series3})
        s->clear();
    for (QScatterSeries* s : m_marks)
        s->clear();
    Chart1->setTitle(QString());
    applyLegend();
    m_lines->update();
}

void ProfileChartWindow::hideMarkerLegends() {
    for (QScatterSeries* marks : m_marks)
        for (QLegendMarker* m : Chart1->legend()->markers(marks))
            m->setVisible(false);
}

QRectF ProfileChartWindow::valueListRect() const {
    return m_values->isVisible() ? m_values->mapRectToScene(m_values->boundingRect()) : QRectF();
}

void ProfileChartWindow::setRunning(bool running) {
    menuBar()->setEnabled(!running);
}

void ProfileChartWindow::applyScale() {
    if (Chart1->isZoomed()) return; // the user's zoom stays until "Undo zoom"
    double lo = 0, hi = 0;
    if (!DataRange({Series1, Series2, Series3}, true, lo, hi)) {
        const auto layers = LayerLinePositions(m_s.Input);
        hi = layers.back();
    }
    if (!(hi > lo)) hi = lo + 0.1;
    BottomAxis->setRange(lo, hi);
    applyBottomTicks();

    if (Usefixedscale1->isChecked()) {
        // The scaling to the data changes the tick counts; the fixed scale puts back its own.
        LeftAxis->setRange(-10, 30);
        LeftAxis->setTickCount(FixedScaleTicks);
        RightAxis->setRange(0, 100);
        RightAxis->setTickCount(FixedScaleTicks);
        return;
    }
    auto fit = [](QValueAxis* axis, std::initializer_list<const QLineSeries*> series) {
        double a = 0, b = 0;
        if (!DataRange(series, false, a, b)) return;
        if (!(b > a)) {
            a -= 1;
            b += 1;
        }
        axis->setRange(a, b);
        axis->applyNiceNumbers();
    };
    fit(LeftAxis, {Series1, Series3});
    fit(RightAxis, {Series2});
}

void ProfileChartWindow::applyBottomTicks() {
    // As many round ticks as have room for their labels: a list of many values beside the plot
    // leaves it narrow. Until the chart is laid out on screen its plot area says nothing.
    const double room = Chart1View->isVisible() ? Chart1->plotArea().width() : 1e9;
    const double digit = QFontMetricsF(BottomAxis->labelsFont()).horizontalAdvance(QLatin1Char('0'));
    const double step = ReadableTickStep(BottomAxis->min(), BottomAxis->max(), room, digit);
    if (step == BottomAxis->tickInterval()) return;
    BottomAxis->setTickInterval(step);
    BottomAxis->setLabelFormat(QStringLiteral("%.") + QString::number(TickDecimals(step)) +
                               QStringLiteral("f"));
}

void ProfileChartWindow::applyLegend() {
    const bool visible = Legendsvisible1->isChecked();
    Showbaseloadvalues1->setEnabled(visible);
    const bool values = visible && Showbaseloadvalues1->isChecked();
    Chart1->legend()->setVisible(visible && !values);

    const std::vector<ChartPoint>* first = nullptr;
    QColor colour;
    if (m_data.TemperatureVisible) {
        first = &m_data.Temperature;
        colour = Qt::red;
    } else if (m_data.RHVisible) {
        first = &m_data.RH;
        colour = Qt::blue;
    } else if (m_data.VapourVisible) {
        first = &m_data.Vapour;
        colour = QColor(0, 128, 64);
    }
    m_values->SetLines(values && first ? LegendValueTexts(*first) : std::vector<std::string>{}, colour);
    m_values->setVisible(values);
    QMargins margins = Chart1->margins();
    margins.setRight(values ? static_cast<int>(m_values->Width()) + 16 : 20);
    if (margins != Chart1->margins()) Chart1->setMargins(margins);
}

void ProfileChartWindow::applyBackground() {
    // A painted back wall covers the background within the plot area.
    Chart1->setPlotAreaBackgroundBrush(Qt::white);
    Chart1->setPlotAreaBackgroundVisible(m_look.BackWallPainted);
    Chart1->setBackgroundBrush(ChartBackground(Blue1->isChecked()));
}

std::vector<double> ProfileChartWindow::Columns(const std::vector<double>& xs) const {
    const QRectF area = Chart1->plotArea();
    return LinePixelColumns(xs, BottomAxis->min(), BottomAxis->max(), area.left(), area.right());
}

std::vector<double> ProfileChartWindow::LayerLineColumns() const {
    return Columns(LayerLinePositions(m_s.Input));
}
std::vector<double> ProfileChartWindow::MeshLineColumns() const {
    return Columns(MeshLinePositions(m_s.Solver));
}

void ProfileChartWindow::hideChart() {
    close();
}

void ProfileChartWindow::toggleTemperatures() {
    UpdateProfileChart();
}
void ProfileChartWindow::toggleRH() {
    UpdateProfileChart();
}
void ProfileChartWindow::toggleVapour() {
    UpdateProfileChart();
}
void ProfileChartWindow::toggleLegend() {
    applyLegend();
}
void ProfileChartWindow::toggleValueLegend() {
    applyLegend();
}
void ProfileChartWindow::toggleFixedScale() {
    applyScale();
}
void ProfileChartWindow::toggleLayerLines() {
    m_lines->update();
}
void ProfileChartWindow::toggleMeshLines() {
    m_lines->update();
}

void ProfileChartWindow::undoZoom() {
    Chart1->zoomReset();
    applyScale();
}

void ProfileChartWindow::toggleBluePanel() {
    applyBackground();
}
