#include "gui/results/ValueLegend.h"

#include <QChart>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPainter>

#include <algorithm>

ValueLegend::ValueLegend(QChart* chart) : QGraphicsObject(chart), m_chart(chart) {
    setZValue(100);
}

void ValueLegend::SetLines(const std::vector<std::string>& lines, const QColor& colour) {
    prepareGeometryChange();
    m_lines.clear();
    for (const auto& l : lines)
        m_lines << QString::fromStdString(l);
    m_colour = colour;
}

QRectF ValueLegend::boundingRect() const {
    const qreal w = Width();
    const int rows = std::min(static_cast<int>(m_lines.size()), RowsPerColumn());
    return QRectF(m_chart->size().width() - PanelInset().right() - Gap - w, Top, w,
                  LineHeight() * rows + 2 * Padding);
}

void ValueLegend::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_lines.isEmpty()) return;
    const QRectF box = boundingRect();
    p->save();
    p->setPen(Qt::black);
    p->setBrush(Qt::white);
    p->drawRect(box);
    p->setFont(Font());
    p->setPen(m_colour);
    const QFontMetricsF fm(Font());
    const int rows = RowsPerColumn();
    for (int i = 0; i < m_lines.size(); ++i) {
        const qreal right = box.left() + (i / rows + 1) * ColumnWidth() - Padding * 2;
        const qreal y = box.top() + Padding + fm.ascent() + (i % rows) * LineHeight();
        p->drawText(QPointF(right - fm.horizontalAdvance(m_lines[i]), y), m_lines[i]);
    }
    p->restore();
}

QMarginsF ValueLegend::PanelInset() const {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (m_chart->layout()) m_chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    return {left, top, right, bottom};
}

QFont ValueLegend::Font() const {
    QFont font = m_chart->legend()->font();
    font.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return font;
}

qreal ValueLegend::LineHeight() const {
    return QFontMetricsF(Font()).height();
}

int ValueLegend::RowsPerColumn() const {
    const qreal room = m_chart->size().height() - Top - 2 * Padding - PanelInset().bottom() - Gap;
    return std::max(1, static_cast<int>(room / LineHeight()));
}

int ValueLegend::Columns() const {
    const int rows = RowsPerColumn();
    return static_cast<int>((m_lines.size() + rows - 1) / rows);
}

qreal ValueLegend::ColumnWidth() const {
    const QFontMetricsF fm(Font());
    qreal w = 0;
    for (const auto& l : m_lines)
        w = std::max(w, fm.horizontalAdvance(l));
    return w + 4 * Padding;
}
