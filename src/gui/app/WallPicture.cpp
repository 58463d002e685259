#include "gui/app/WallPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

WallPicture::WallPicture(QWidget* parent) : QWidget(parent) {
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

    // Four layers across the middle: render, masonry, insulation, board [fractions of width].
    struct Layer {
        double from, to;
        QColor colour;
        Qt::BrushStyle hatch;
    };
    const Layer layers[] = {
        {0.30, 0.34, QColor(200, 195, 185), Qt::Dense6Pattern},
        {0.34, 0.50, QColor(178, 90, 70), Qt::BDiagPattern},
        {0.50, 0.66, QColor(245, 220, 110), Qt::CrossPattern},
        {0.66, 0.70, QColor(215, 200, 170), Qt::Dense7Pattern},
    };
    const double top = r.top() + r.height() * 0.12, bottom = r.bottom() - r.height() * 0.12;
    for (const auto& l : layers) {
        const QRectF band(r.left() + l.from * r.width(), top, (l.to - l.from) * r.width(), bottom - top);
        p.fillRect(band, l.colour);
        p.fillRect(band, QBrush(l.colour.darker(130), l.hatch));
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawRect(band);
    }

    // A winter temperature profile: steep through the insulation, flat in the masonry.
    auto at = [&](double fx, double fy) {
        return QPointF(r.left() + fx * r.width(), top + fy * (bottom - top));
    };
    QPainterPath profile(at(0.05, 0.85));
    profile.lineTo(at(0.30, 0.80));
    profile.lineTo(at(0.34, 0.78));
    profile.lineTo(at(0.50, 0.70));
    profile.lineTo(at(0.66, 0.25));
    profile.lineTo(at(0.70, 0.22));
    profile.lineTo(at(0.95, 0.18));
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawPath(profile);

    // Sun on the outdoor surface.
    const double sunR = std::min(r.width(), r.height()) * 0.06;
    const QPointF sun = at(0.12, 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(sun, sunR, sunR);
}
