#pragma once
// The main window: menu, title, status panel and the picture of the case. It creates every other
// window once and runs the File, Input, Solve and Output commands.
#include <QMainWindow>

#include "core/app/FileCommands.h"
#include "core/app/ViewerFiles.h"
#include "core/engine/OutputFiles.h"
#include "core/engine/ProfileCsv.h"

struct Session;
class UserPrompts;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class AboutBox;
class ClimateChartWindow;
class SolvingWindow;
class ProfileChartWindow;
class ResultsChartWindow;
class ChartCommands;
class PrintPreviewWindow;
class MaxRHWindow;
class TextViewerWindow;
class WallPicture;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& s, UserPrompts& prompts, QWidget* parent = nullptr);

    // Title and the two menu captions that carry names.
    void updateTitle();
    void SetCurrentFileName(const std::string& name);
    // Title, captions, check marks and "Show chart" as the session holds them.
    void showState();

    // The run command behind both Solve commands.
    void runSimulation();
    // Shows an input dialog modally; whatever closed it, the data set counts as changed.
    void runInputDialog(QDialog* dialog, bool hideChartFirst);

    // Menu handlers
    void newDataFile();
    void openDataFile();
    void saveDataFile();
    void saveDataFileAs();
    void exitProgram();
    void editLayerCount();
    void editLayerTable();
    void editSurfaceData();
    void editMoistureSupply();
    void editAirFlow();
    void editTimes();
    void toggleAnnualCycle();
    void solveShowingGraphics();
    void solveWithoutGraphics();
    void toggleMaxRHWarning();
    void toggleStopAtRH100();
    void resetCalculation();
    void showProfileChart();
    void showResultsChart();
    void changeOutputName();
    void showAboutBox();

    // The climate commands, the material list and the output views.
    void chooseClimateFile();
    void validateClimateFile();
    void viewClimateFileText();
    void viewClimateChart();
    void editMaterialList();
    // Shows OutputName + the kind's extension, from the working directory, in the text viewer.
    void viewOutputFile(ViewedFile kind);

    // Windows, created once in this order after the main window itself.
    SolvingWindow* solvingWindow = nullptr;
    ProfileChartWindow* profileChart = nullptr;
    PrintPreviewWindow* printPreview = nullptr;
    ChartCommands* profileChartCommands = nullptr;
    ChartCommands* climateChartCommands = nullptr;
    ResultsChartWindow* resultsChart = nullptr;
    ChartCommands* resultsChartCommands = nullptr;
    AboutBox* aboutBox = nullptr;
    TextViewerWindow* textViewer = nullptr;
    QDialog* layersDialog = nullptr;
    QDialog* layerTableDialog = nullptr;
    QDialog* surfaceDialog = nullptr;
    QDialog* airFlowDialog = nullptr;
    QDialog* timeDialog = nullptr;
    QDialog* moistureSupplyDialog = nullptr;
    MaxRHWindow* maxRHWindow = nullptr;
    ClimateChartWindow* climateChart = nullptr;

    WallPicture* picture;
    QLabel* climateStatus; // "Reading climate data..."

    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Exit1;
    QMenu* Input1;
    QAction* Layers;
    QAction* MoistureData1;
    QAction* Surfaceproperties1;
    QAction* Moisturesupply1;
    QAction* Miscellaneousdata1;
    QAction* Simulationandprintingtime1;
    QAction* Climatefile1;
    QAction* Validate1;
    QAction* Viewclimatefile1;
    QAction* Viewclimatefilechart1;
    QAction* Useannualcyclicclimate1;
    QAction* Editmateriallist1;
    QMenu* Solve1;
    QAction* solveA;
    QAction* Solve2;
    QAction* WarncalculationifRH;
    QAction* StopcalculationifRH;
    QAction* Resettime1;
    QMenu* Output1;
    QAction* Plotfluidtemperatures1;
    QAction* Viewmoisturefile1;
    QAction* ViewtemperaturefileTEM1;
    QAction* ViewtemperaturefileTE21;
    QAction* ViewRHfileRH1;
    QAction* ViewBND1;
    QAction* Plotresults1;
    QAction* Writecellprofiles1;
    QAction* Outputfilename1;
    QAction* About1;

protected:
    // The close query: the save question before the program ends.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenu();
    void FormCreate();
    void createWindows();
    void connectCommands();
    // Shows or hides the status panel; painted at once, since loading lets no messages through.
    void showClimateStatus(bool visible);
    // Hide the profile chart, undo its zoom, close the viewers, clear the chart.
    void resetWindows();
    // Hide the climate chart and the text viewer.
    void hideViewers();

    Session& m_s;
    UserPrompts& m_prompts;
    DataFileCommands m_commands;
    OutputFiles m_outputFiles;
    ProfileCsvFile m_profiles; // open during a run while "Write cell profiles (CSV)" is checked
};
