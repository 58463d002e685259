#include "gui/printing/ChartEditorDialog.h"

#include <QChart>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <limits>

namespace {

const std::pair<const char*, Qt::PenStyle> LineStyles[] = {
    {"Solid", Qt::SolidLine}, {"Dash", Qt::DashLine}, {"Dot", Qt::DotLine}, {"Dash-dot", Qt::DashDotLine}};

const std::pair<const char*, Qt::Alignment> LegendPlaces[] = {
    {"Top", Qt::AlignTop}, {"Bottom", Qt::AlignBottom}, {"Left", Qt::AlignLeft}, {"Right", Qt::AlignRight}};

void ShowColour(QPushButton* button, const QColor& colour) {
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

} // namespace

ChartEditorDialog::ChartEditorDialog(QChart* chart, QWidget* parent) : QDialog(parent), m_chart(chart) {
    setObjectName(QStringLiteral("ChartEditor"));
    setWindowTitle(QStringLiteral("Edit chart"));
    for (QAbstractSeries* s : chart->series()) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        const auto markers = chart->legend()->markers(s);
        if (xy && (markers.isEmpty() || markers.first()->isVisible())) m_series << xy;
    }
    for (QAbstractAxis* a : chart->axes())
        if (auto* v = qobject_cast<QValueAxis*>(a)) m_axes << v;

    // What Cancel puts back.
    struct SeriesState {
        QXYSeries* S;
        QPen Pen;
        bool Visible, Points;
    };
    struct AxisState {
        QValueAxis* A;
        QString Title;
        double Min, Max;
        bool Grid;
    };
    QList<SeriesState> series;
    for (QXYSeries* s : m_series)
        series.append({s, s->pen(), s->isVisible(), s->pointsVisible()});
    QList<AxisState> axes;
    for (QValueAxis* a : m_axes)
        axes.append({a, a->titleText(), a->min(), a->max(), a->isGridLineVisible()});
    const QString title = chart->title();
    const bool legend = chart->legend()->isVisible();
    const Qt::Alignment place = chart->legend()->alignment();
    m_restore = [=] {
        for (const auto& s : series) {
            s.S->setPen(s.Pen);
            s.S->setVisible(s.Visible);
            s.S->setPointsVisible(s.Points);
        }
        for (const auto& a : axes) {
            a.A->setTitleText(a.Title);
            a.A->setRange(a.Min, a.Max);
            a.A->setGridLineVisible(a.Grid);
        }
        chart->setTitle(title);
        chart->legend()->setVisible(legend);
        chart->legend()->setAlignment(place);
    };

    auto* layout = new QVBoxLayout(this);
    auto* seriesBox = new QGroupBox(QStringLiteral("Series"), this);
    auto* seriesRows = new QVBoxLayout(seriesBox);
    for (QXYSeries* s : m_series)
        seriesRows->addWidget(SeriesRow(s));
    layout->addWidget(seriesBox);

    auto* axesBox = new QGroupBox(QStringLiteral("Axes"), this);
    auto* axisRows = new QVBoxLayout(axesBox);
    for (QValueAxis* a : m_axes)
        axisRows->addWidget(AxisRow(a));
    layout->addWidget(axesBox);

    auto* chartBox = new QGroupBox(QStringLiteral("Chart"), this);
    auto* chartRow = new QHBoxLayout(chartBox);
    chartRow->addWidget(new QLabel(QStringLiteral("Title:"), chartBox));
    auto* titleEdit = new QLineEdit(chart->title(), chartBox);
    titleEdit->setObjectName(QStringLiteral("ChartTitle"));
    chartRow->addWidget(titleEdit, 1);
    auto* legendCheck = new QCheckBox(QStringLiteral("Legend"), chartBox);
    legendCheck->setObjectName(QStringLiteral("LegendVisible"));
    legendCheck->setChecked(legend);
    chartRow->addWidget(legendCheck);
    auto* placeBox = new QComboBox(chartBox);
    placeBox->setObjectName(QStringLiteral("LegendPosition"));
    for (const auto& [name, align] : LegendPlaces) {
        placeBox->addItem(QString::fromLatin1(name));
        if (align == place) placeBox->setCurrentIndex(placeBox->count() - 1);
    }
    chartRow->addWidget(placeBox);
    layout->addWidget(chartBox);
    connect(titleEdit, &QLineEdit::textEdited, chart, &QChart::setTitle);
    connect(legendCheck, &QCheckBox::toggled, chart, [chart](bool on) { chart->legend()->setVisible(on); });
    connect(placeBox, &QComboBox::currentIndexChanged, this,
            [chart](int i) { chart->legend()->setAlignment(LegendPlaces[i].second); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QWidget* ChartEditorDialog::SeriesRow(QXYSeries* s) {
    auto* row = new QWidget(this);
    row->setObjectName(s->objectName().isEmpty() ? s->name() : s->objectName());
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* visible = new QCheckBox(s->name(), row);
    visible->setObjectName(QStringLiteral("Visible"));
    visible->setChecked(s->isVisible());
    auto* colour = new QPushButton(row);
    colour->setObjectName(QStringLiteral("Colour"));
    colour->setFixedWidth(32);
    ShowColour(colour, s->pen().color());
    auto* style = new QComboBox(row);
    style->setObjectName(QStringLiteral("LineStyle"));
    for (const auto& [name, pen] : LineStyles) {
        style->addItem(QString::fromLatin1(name));
        if (pen == s->pen().style()) style->setCurrentIndex(style->count() - 1);
    }
    auto* width = new QSpinBox(row);
    width->setObjectName(QStringLiteral("LineWidth"));
    width->setRange(1, 10);
    width->setValue(std::max(1, s->pen().width()));
    auto* points = new QCheckBox(QStringLiteral("Points"), row);
    points->setObjectName(QStringLiteral("Points"));
    points->setChecked(s->pointsVisible());
    h->addWidget(visible, 1);
    h->addWidget(colour);
    h->addWidget(style);
    h->addWidget(width);
    h->addWidget(points);

    connect(visible, &QCheckBox::toggled, s, &QXYSeries::setVisible);
    connect(points, &QCheckBox::toggled, s, &QXYSeries::setPointsVisible);
    connect(style, &QComboBox::currentIndexChanged, s, [s](int i) {
        QPen pen = s->pen();
        pen.setStyle(LineStyles[i].second);
        s->setPen(pen);
    });
    connect(width, &QSpinBox::valueChanged, s, [s](int w) {
        QPen pen = s->pen();
        pen.setWidth(w);
        s->setPen(pen);
    });
    connect(colour, &QPushButton::clicked, s, [this, s, colour] {
        const QColor c = QColorDialog::getColor(s->pen().color(), this);
        if (!c.isValid()) return;
        QPen pen = s->pen();
        pen.setColor(c);
        s->setPen(pen);
        s->setColor(c);
        ShowColour(colour, c);
    });
    return row;
}

QWidget* ChartEditorDialog::AxisRow(QValueAxis* a) {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLineEdit(a->titleText(), row);
    title->setObjectName(QStringLiteral("AxisTitle"));
    auto* automatic = new QCheckBox(QStringLiteral("Automatic"), row);
    automatic->setObjectName(QStringLiteral("Automatic"));
    auto range = [row](const char* name, double value) {
        auto* box = new QDoubleSpinBox(row);
        box->setObjectName(QString::fromLatin1(name));
        box->setLocale(QLocale::c());
        box->setDecimals(3);
        box->setRange(-1e9, 1e9);
        box->setValue(value);
        return box;
    };
    auto* min = range("Minimum", a->min());
    auto* max = range("Maximum", a->max());
    auto* grid = new QCheckBox(QStringLiteral("Grid"), row);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setChecked(a->isGridLineVisible());
    h->addWidget(title, 1);
    h->addWidget(automatic);
    h->addWidget(min);
    h->addWidget(max);
    h->addWidget(grid);

    connect(title, &QLineEdit::textEdited, a, &QValueAxis::setTitleText);
    connect(grid, &QCheckBox::toggled, a, &QValueAxis::setGridLineVisible);
    auto fixed = [a, min, max] {
        if (min->value() < max->value()) a->setRange(min->value(), max->value());
    };
    connect(min, &QDoubleSpinBox::valueChanged, a, fixed);
    connect(max, &QDoubleSpinBox::valueChanged, a, fixed);
    connect(automatic, &QCheckBox::toggled, this, [this, a, min, max, fixed](bool on) {
        min->setEnabled(!on);
        max->setEnabled(!on);
        if (on)
            FitAxis(a);
        else
            fixed();
    });
    return row;
}

// The range of the visible series on the axis, rounded to nice numbers.
void ChartEditorDialog::FitAxis(QValueAxis* a) {
    const bool horizontal = a->orientation() == Qt::Horizontal;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (QXYSeries* s : m_series) {
        if (!s->isVisible() || !s->attachedAxes().contains(a)) continue;
        for (const QPointF& p : s->points()) {
            const double v = horizontal ? p.x() : p.y();
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (!(lo <= hi)) return;
    if (!(hi > lo)) {
        lo -= 1;
        hi += 1;
    }
    a->setRange(lo, hi);
    a->applyNiceNumbers();
}

void ChartEditorDialog::reject() {
    m_restore();
    QDialog::reject();
}
