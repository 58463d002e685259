#pragma once
// The profile chart window: temperature, relative humidity and vapour content across the
// construction at the current simulation time, with the layer and mesh lines drawn inside the
// chart's own scene so they belong to every rendering of it.
#include <QMainWindow>
#include <array>
#include <vector>

#include "core/app/ProfileChartData.h"
#include "gui/results/ProfileChartLook.h"

struct Session;
class QAction;
class QMenu;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QChart;
class QChartView;
class ChartLineOverlay;
class ValueLegend;

class ProfileChartWindow : public QMainWindow {
    Q_OBJECT
public:
    ProfileChartWindow(const Session& s, QWidget* parent, ProfileChartLook look = {});

    // Rebuilds the three curves and the titles from the solver state.
    void UpdateProfileChart();
    // Clears the three series and the title (a data set was created or opened).
    void ClearChart();

    // The curves as last built; what the series hold.
    const ProfileChartData& Shown() const { return m_data; }

    QChartView* Chart1View;
    QChart* Chart1;
    QLineSeries* Series1; // temperature
    QLineSeries* Series2; // relative humidity
    QLineSeries* Series3; // vapour content
    QValueAxis* BottomAxis;
    QValueAxis* LeftAxis;
    QValueAxis* RightAxis;

    QAction* Copytoclipboard1;
    QAction* SaveasmetafileEMF1;
    QAction* Printpreview1;
    QAction* PrintSetup1;
    QAction* Exit1;
    QAction* ShowTemperatures1;
    QAction* ShowRH1;
    QAction* Showv1;
    QAction* Legendsvisible1;
    QAction* Showbaseloadvalues1;
    QAction* Usefixedscale1;
    QAction* Showlayers1;
    QAction* Showmesh1;
    QAction* EditChart1;
    QAction* Resetchart1;
    QAction* Blue1;

    // Menu handlers
    void hideChart();
    void toggleTemperatures();
    void toggleRH();
    void toggleVapour();
    void toggleLegend();
    void toggleValueLegend();
    void toggleFixedScale();
    void toggleLayerLines();
    void toggleMeshLines();
    void undoZoom();
    void toggleBluePanel();

    // The menus are not for use while a run goes on.
    void setRunning(bool running);
    // Where the list of values stands in the chart's scene; empty while it is not shown.
    QRectF valueListRect() const;

    // Positions of the layer and mesh lines the overlay draws now, in scene pixels.
    std::vector<double> LayerLineColumns() const;
    std::vector<double> MeshLineColumns() const;

private:
    // The parts the constructor builds, in this order.
    void BuildChart();
    void BuildAxes();
    void BuildSeries();
    void BuildView();
    void BuildFileMenu();
    void BuildOptionsMenu();
    void ConnectMenuHandlers();
    QAction* AddItem(QMenu* menu, const char* name, const char* caption);
    QAction* AddCheck(QMenu* menu, const char* name, const char* caption, bool checked);
    void applyScale();
    void applyBottomTicks();
    void applyLegend();
    void applyBackground();
    void hideMarkerLegends();
    std::vector<double> Columns(const std::vector<double>& xs) const;

    const Session& m_s;
    ProfileChartLook m_look;
    ProfileChartData m_data;
    std::array<QScatterSeries*, 3> m_marks{}; // the point markers of Series1..3
    ChartLineOverlay* m_lines;
    ValueLegend* m_values;
};
