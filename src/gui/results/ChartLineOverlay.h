#pragma once
// The layer and mesh lines of the profile chart, drawn over the plot area after the series. A
// child of the chart, so it is part of the chart's scene and of everything rendered from it.
#include <QGraphicsObject>

class ProfileChartWindow;
class QChart;

class ChartLineOverlay : public QGraphicsObject {
public:
    ChartLineOverlay(const ProfileChartWindow& form, QChart* chart);
    void PlotAreaMoved() { prepareGeometryChange(); }
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    const ProfileChartWindow& m_form;
    QChart* m_chart;
};
