#pragma once
// The profile chart's legend when it lists the values of the first visible series: the values
// in the series' colour, in a framed box at the chart's right edge, wrapped into as many columns
// as the chart's height needs.
#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QMarginsF>
#include <QStringList>
#include <string>
#include <vector>

class QChart;

class ValueLegend : public QGraphicsObject {
public:
    explicit ValueLegend(QChart* chart);

    void SetLines(const std::vector<std::string>& lines, const QColor& colour);
    // The chart's size changed: the lines wrap anew.
    void Relayout() { prepareGeometryChange(); }
    qreal Width() const { return Columns() * ColumnWidth(); }
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    static constexpr qreal Top = 12, Padding = 4, Gap = 4; // [px]
    // How far the chart's background (the blue panel) lies inside its edges: the box stays on it.
    QMarginsF PanelInset() const;
    // The legend's font at its size on screen in pixels, so that a printer or a picture of
    // another resolution draws the values as large as the box they are laid out in.
    QFont Font() const;
    qreal LineHeight() const;
    int RowsPerColumn() const;
    int Columns() const;
    qreal ColumnWidth() const;

    QChart* m_chart;
    QStringList m_lines;
    QColor m_colour;
};
