#include "gui/results/ChartLineOverlay.h"

#include <QAction>
#include <QChart>
#include <QPainter>

#include "gui/results/ProfileChartWindow.h"

ChartLineOverlay::ChartLineOverlay(const ProfileChartWindow& form, QChart* chart)
    : QGraphicsObject(chart), m_form(form), m_chart(chart) {
    setZValue(100);
}

QRectF ChartLineOverlay::boundingRect() const {
    return m_chart->plotArea().adjusted(-2, -2, 2, 2);
}

void ChartLineOverlay::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = m_chart->plotArea();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    if (m_form.Showmesh1->isChecked()) {
        p->setPen(QPen(QColor(255, 0, 255), 1));
        for (double x : m_form.MeshLineColumns())
            p->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    if (m_form.Showlayers1->isChecked()) {
        p->setPen(QPen(QColor(128, 0, 128), 3, Qt::SolidLine, Qt::FlatCap));
        for (double x : m_form.LayerLineColumns())
            p->drawLine(QPointF(x, area.top() + 2), QPointF(x, area.bottom() - 2));
    }
    p->restore();
}
