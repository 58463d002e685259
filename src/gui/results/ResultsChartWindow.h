#pragma once
// The results chart: the columns of the current result files (OutputName + .MOI, .RH, .TEM,
// .BND, .TE2) plotted over time, chosen from a list grouped by file, on a left and a right
// axis when their units differ; and the mould index of a chosen cell.
#include <QMainWindow>
#include <QString>
#include <map>
#include <vector>

#include "core/app/ResultsChartData.h"

struct Session;
class QAction;
class QActionGroup;
class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QValueAxis;

class ResultsChartWindow : public QMainWindow {
    Q_OBJECT
public:
    ResultsChartWindow(const Session& s, QWidget* parent);

    // Reads the result files of the current output name in the session's working folder again,
    // keeping the series that were checked.
    void reload();

    // "Group/Name" of every series offered, in list order.
    QStringList SeriesNames() const;
    // Checks or unchecks the series "Group/Name"; false when there is none.
    bool setSeriesChecked(const QString& key, bool checked);
    // The series drawn now, as "Group/Name".
    const QStringList& ShownSeries() const { return m_drawn; }
    // What could not be read, one line each.
    const std::vector<std::string>& Problems() const { return m_problems; }
    // The mould index as last worked out (empty before it is checked).
    const MouldChartSeries& Mould() const { return m_mould; }

    QChartView* ChartView;
    QChart* Chart;
    QValueAxis* TimeAxis;
    QValueAxis* LeftAxis;
    QValueAxis* RightAxis;
    QTreeWidget* SeriesList;
    QSpinBox* MouldCell;
    QComboBox* MouldClassBox;
    QDoubleSpinBox* MouldDecline;
    QLabel* ProblemText;

    QAction* Copytoclipboard1;
    QAction* SaveasmetafileEMF1;
    QAction* Printpreview1;
    QAction* PrintSetup1;
    QAction* Reload1;
    QAction* Exit1;
    QAction* Days1;
    QAction* Months1;
    QAction* Years1;
    QAction* Legendsvisible1;
    QAction* EditChart1;
    QAction* Resetchart1;

    void undoZoom();

private:
    void fillList();
    void redraw();
    void mouldSettingsChanged();
    void showProblems();
    ResultTimeUnit resultTimeUnit() const;

    const Session& m_s;
    ResultSet m_results;
    MouldChartSeries m_mould;
    std::vector<std::string> m_problems;
    QTreeWidgetItem* m_mouldItem = nullptr;
    std::map<QString, bool> m_checked; // kept across reloads
    QStringList m_drawn;
    bool m_filling = false;
};
