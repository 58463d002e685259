/*
 * Draws the data set as a wall cross-section: a sky-to-room gradient with a sun, then the wall as
 * vertical bands laid out by SketchConstruction, each filled with its material colour and hatch
 * and outlined. WallRect gives the wall the middle 60 % of the width and the height less 12 %
 * margins, less two more text lines when labels are on. BandRects repeats paintEvent's band layout
 * from the same WallRect without drawing. With m_labelled set, each band carries its thickness and
 * name, the sides are named Outdoor and Indoor, and the climate and period lines go below the
 * wall.
 */
#include "gui/app/WallPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "core/app/ConstructionSketch.h"

namespace {

constexpr double MinBandWidth = 14; // [px] a film or membrane stays visible

Qt::BrushStyle BrushOf(MaterialHatch hatch) {
    switch (hatch) {
    case MaterialHatch::None:
        return Qt::NoBrush;
    case MaterialHatch::Diagonal:
        return Qt::BDiagPattern;
    case MaterialHatch::Dots:
        return Qt::Dense6Pattern;
    case MaterialHatch::SparseDots:
        return Qt::Dense7Pattern;
    case MaterialHatch::Grain:
        return Qt::HorPattern;
    case MaterialHatch::Woolly:
        return Qt::CrossPattern;
    case MaterialHatch::Vertical:
        return Qt::VerPattern;
    }
    return Qt::NoBrush;
}

// A label that fits across the band, or else runs up along it, on a pale ground so the hatch
// of a narrow band does not break it up.
void DrawBandLabel(QPainter& p, const QRectF& band, const QString& text) {
    const QFontMetricsF fm(p.font());
    p.save();
    QRectF area = band;
    QString shown = text;
    // When the text plus a 6 px margin is wider than the band, the painter turns a quarter turn
    // about the band's centre so the label runs up along it, elided to the band's height less 8
    // px.
    if (fm.horizontalAdvance(text) + 6 > band.width()) {
        p.translate(band.center());
        p.rotate(-90);
        // In the turned frame, centred on the band, its width and height swap.
        area = QRectF(-band.height() / 2, -band.width() / 2, band.height(), band.width());
        shown = fm.elidedText(text, Qt::ElideRight, band.height() - 8);
    }
    // The pale backing is 4 px wider than the shown text and at most the area's height less 2 px.
    const double w = fm.horizontalAdvance(shown) + 4, h = std::min(fm.height(), area.height() - 2);
    p.fillRect(QRectF(area.center().x() - w / 2, area.center().y() - h / 2, w, h),
               QColor(255, 255, 255, 200));
    p.drawText(area, Qt::AlignCenter, shown);
    // Restoring undoes the translation and turn, so the next band and label are drawn upright.
    p.restore();
}

} // namespace

WallPicture::WallPicture(const TInputData& in, QWidget* parent) : QWidget(parent), m_in(in) {
    setObjectName(QStringLiteral("Image1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRectF WallPicture::WallRect() const {
    const QRectF r = rect();
    const QFontMetricsF fm(font());
    const double top = r.top() + r.height() * 0.12;
    // With a height of 500 and no labels the wall runs from 60 to 440; labels take a further two
    // font lines off the bottom for the climate and period text.
    const double bottom = r.bottom() - r.height() * 0.12 - (m_labelled ? 2 * fm.height() : 0);
    return {r.left() + r.width() * 0.2, top, r.width() * 0.6, bottom - top};
}

std::vector<QRectF> WallPicture::BandRects() const {
    const QRectF wall = WallRect();
    std::vector<QRectF> bands;
    for (const SketchBand& b : SketchConstruction(m_in, wall.width(), MinBandWidth).Bands)
        bands.emplace_back(wall.left() + b.Left, wall.top(), b.Width, wall.height());
    return bands;
}

void WallPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    // Sky on the outdoor side, warm room air on the indoor side.
    QLinearGradient air(r.topLeft(), r.topRight());
    air.setColorAt(0.0, QColor(150, 190, 235));
    air.setColorAt(0.5, QColor(235, 235, 240));
    air.setColorAt(1.0, QColor(245, 215, 180));
    p.fillRect(r, air);

    const double sunR = std::min(r.width(), r.height()) * 0.06;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(r.left() + 0.08 * r.width(), r.top() + 0.1 * r.height()), sunR, sunR);

    const QFontMetricsF fm(font());
    const QRectF wall = WallRect();
    const double top = wall.top(), bottom = wall.bottom(), left = wall.left(), width = wall.width();
    const ConstructionSketch sketch = SketchConstruction(m_in, width, MinBandWidth);

    for (const SketchBand& b : sketch.Bands) {
        const QColor colour(b.Look.Red, b.Look.Green, b.Look.Blue);
        const QRectF band(left + b.Left, top, b.Width, bottom - top);
        p.fillRect(band, colour);
        // The hatch lies over the flat fill in a darker shade of the same colour.
        if (b.Look.Hatch != MaterialHatch::None)
            p.fillRect(band, QBrush(colour.darker(140), BrushOf(b.Look.Hatch)));
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(band);
        if (!m_labelled) continue;
        p.setPen(Qt::black);
        // The thickness first: a label cut short along a thin band still shows it.
        DrawBandLabel(
            p, band,
            QString::fromStdString(b.Thickness) + QStringLiteral("  ") +
                QString::fromLatin1(b.Name.data(), static_cast<qsizetype>(b.Name.size())).trimmed());
    }

    if (!m_labelled) return;
    p.setPen(Qt::black);
    const QRectF sides(r.left() + 8, top, r.width() - 16, bottom - top);
    // Outdoor fills the strip left of the wall, 4 px clear of it; Indoor mirrors it on the right.
    p.drawText(QRectF(sides.left(), sides.top(), left - sides.left() - 4, sides.height()),
               Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Outdoor"));
    p.drawText(QRectF(left + width + 4, sides.top(), sides.right() - left - width - 4, sides.height()),
               Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Indoor"));
    const QRectF below(r.left(), bottom + 4, r.width(), 2 * fm.height() + 4);
    p.drawText(below, Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(sketch.ClimateLine) + QLatin1Char('\n') +
                   QString::fromStdString(sketch.PeriodLine));
}
