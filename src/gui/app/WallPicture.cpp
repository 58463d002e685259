#include "gui/app/WallPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "core/app/ConstructionSketch.h"

namespace {

constexpr double MinBandWidth = 14; // [px] a film or membrane stays visible

// Fills of the layers, in turn from the outdoor side.
struct LayerLook {
    QColor Colour;
    Qt::BrushStyle Hatch;
};
const LayerLook Looks[] = {
    {QColor(178, 90, 70), Qt::BDiagPattern},    {QColor(245, 220, 110), Qt::CrossPattern},
    {QColor(200, 195, 185), Qt::Dense6Pattern}, {QColor(215, 200, 170), Qt::Dense7Pattern},
    {QColor(150, 170, 150), Qt::FDiagPattern},  {QColor(190, 160, 200), Qt::HorPattern},
};

// A label that fits across the band, or else runs up along it.
void DrawBandLabel(QPainter& p, const QRectF& band, const QString& text) {
    const QFontMetricsF fm(p.font());
    p.save();
    if (fm.horizontalAdvance(text) + 6 <= band.width()) {
        p.drawText(band, Qt::AlignCenter, text);
    } else {
        p.translate(band.center());
        p.rotate(-90);
        const QRectF along(-band.height() / 2, -band.width() / 2, band.height(), band.width());
        p.drawText(along, Qt::AlignCenter, fm.elidedText(text, Qt::ElideRight, band.height() - 8));
    }
    p.restore();
}

} // namespace

WallPicture::WallPicture(const TInputData& in, QWidget* parent) : QWidget(parent), m_in(in) {
    setObjectName(QStringLiteral("Image1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    const double top = r.top() + r.height() * 0.12;
    const double bottom = r.bottom() - r.height() * 0.12 - (m_labelled ? 2 * fm.height() : 0);
    const double left = r.left() + r.width() * 0.2, width = r.width() * 0.6;
    const ConstructionSketch sketch = SketchConstruction(m_in, width, MinBandWidth);

    int i = 0;
    for (const SketchBand& b : sketch.Bands) {
        const LayerLook& look = Looks[i++ % std::size(Looks)];
        const QRectF band(left + b.Left, top, b.Width, bottom - top);
        p.fillRect(band, look.Colour);
        p.fillRect(band, QBrush(look.Colour.darker(130), look.Hatch));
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
    p.drawText(QRectF(sides.left(), sides.top(), left - sides.left() - 4, sides.height()),
               Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Outdoor"));
    p.drawText(QRectF(left + width + 4, sides.top(), sides.right() - left - width - 4, sides.height()),
               Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Indoor"));
    const QRectF below(r.left(), bottom + 4, r.width(), 2 * fm.height() + 4);
    p.drawText(below, Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(sketch.ClimateLine) + QLatin1Char('\n') +
                   QString::fromStdString(sketch.PeriodLine));
}
