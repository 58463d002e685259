#pragma once
// The max-RH window: the highest relative humidity since the last fresh start, when and where
// it occurred. Stays above the program's other windows; never takes input. It opens beside the
// profile chart, sized so that its caption and lines show in full with the system font.
#include <QDialog>

struct MaxRHRecord;
class QLabel;

class MaxRHWindow : public QDialog {
    Q_OBJECT
public:
    MaxRHWindow(const MaxRHRecord& record, QWidget* parent);

    // Writes the three labels from the recorded maximum.
    void UpdateMaxRHWindow();
    // A run stopped at RH 100 %: a fourth line says when and where, and the window shows.
    void showStopLine(const QString& text);
    // A fresh start or another case: the line goes.
    void clearStopLine();
    // The window it opens beside.
    void setChartWindow(const QWidget* chart) { m_chart = chart; }

    QLabel* MaxRHStr;
    QLabel* atTime;
    QLabel* atX;
    QLabel* stopLine; // hidden until a run stops at RH 100 %

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitSize();
    void placeBesideChart();

    const MaxRHRecord& m_record;
    const QWidget* m_chart = nullptr;
};
