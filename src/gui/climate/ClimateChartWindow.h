#pragma once
// The climate chart: the records of the climate series against time, seven series chosen with
// check boxes, radiation on the right axis and everything else on the left.
#include <QMainWindow>
#include <array>

#include "core/app/ClimateChartData.h"

struct Session;
class QAction;
class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QLineSeries;
class QValueAxis;

class ClimateChartWindow : public QMainWindow {
    Q_OBJECT
public:
    ClimateChartWindow(const Session& s, QWidget* parent);

    // Refills the checked series from the climate series in memory, in the chosen time unit.
    void RedrawClimateChart();
    ClimateTimeUnit TimeUnit() const;
    // The chart as last drawn.
    const ClimateChartData& Shown() const { return m_data; }

    std::array<QCheckBox*, ClimateSeriesCount> CheckBoxes{}; // CheckBox1..CheckBox7
    std::array<QLineSeries*, ClimateSeriesCount> Series{};   // Series1..Series7
    QChartView* Chart1View;
    QChart* Chart1;
    QCategoryAxis* BottomAxis; // labelled at round times of the chosen unit
    QValueAxis* LeftAxis;
    QValueAxis* RightAxis;

    QAction* copy;
    QAction* SaveAs1;
    QAction* Print1;
    QAction* PrintSetup1;
    QAction* Exit1;
    QAction* Legendsvisible1;
    QAction* UsetimeString1;
    QAction* Usehours1;
    QAction* Usedays1;
    QAction* Usemonths1;
    QAction* Editchart1;
    QAction* Undozoom1;
    QAction* Bluepanel1;

    // Menu handlers
    void chooseTimeUnit();
    void undoZoom();
    void showLegend();
    void showBluePanel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyRanges();
    void LabelBottomAxis(double lo, double hi);

    const Session& m_s;
    ClimateChartData m_data;
    bool m_labelling = false; // the bottom labels are being rebuilt
    bool m_zoomKept = false;  // a zoom carried over to another time unit
};
