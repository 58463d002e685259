#pragma once
// A compact editor of a chart: per series visibility, colour, line style and width, point
// markers; per value axis its title, automatic or fixed range and grid lines; the chart title and
// the legend. Every change shows at once and stays for the session; Cancel puts back the chart as
// it was when the editor opened.
#include <QDialog>
#include <QList>
#include <QPen>
#include <functional>

class QChart;
class QXYSeries;
class QValueAxis;

class ChartEditorDialog : public QDialog {
    Q_OBJECT
public:
    ChartEditorDialog(QChart* chart, QWidget* parent);

    // The series and axes offered (series hidden from the legend are the chart's own helpers).
    QList<QXYSeries*> Series() const { return m_series; }
    QList<QValueAxis*> Axes() const { return m_axes; }

    void reject() override;

private:
    QWidget* SeriesRow(QXYSeries* series);
    QWidget* AxisRow(QValueAxis* axis);
    void FitAxis(QValueAxis* axis);

    QChart* m_chart;
    QList<QXYSeries*> m_series;
    QList<QValueAxis*> m_axes;
    std::function<void()> m_restore; // the chart as it was at opening
};
