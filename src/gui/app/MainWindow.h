#pragma once
// The main window: menu, title, status panel and the picture of the case. It creates every other
// window once and runs the File, Input, Solve and Output commands.
#include <QMainWindow>

#include <vector>

#include "core/app/FileCommands.h"
#include "core/app/ResultsChartData.h"
#include "core/app/ViewerFiles.h"
#include "core/engine/OutputFiles.h"
#include "gui/app/MainWindowEdition.h"
#include "gui/app/SessionEvents.h"

struct Session;
class UserPrompts;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class ClimateChartWindow;
class SolvingWindow;
class ProfileChartWindow;
class ResultsChartWindow;
class ChartCommands;
class ChartPreview;
class MaxRHWindow;
class TextViewerWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& s, UserPrompts& prompts, const MainWindowEdition& edition = KeltraMainWindowEdition(),
               QWidget* parent = nullptr);

    // Title, captions, check marks and "Show chart" as the session holds them.
    void showState();
    // The current data file's name, and the title that shows it.
    void SetCurrentFileName(const std::string& name);

protected:
    // The close query: the save question before the program ends.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Title and the two menu captions that carry names.
    void updateTitle();
    // The run command behind both Solve commands.
    void runSimulation();
    // Shows an input dialog modally; whatever closed it, the data set counts as changed.
    void runInputDialog(QDialog* dialog, bool hideChartFirst);
    // Creates the edition's input dialogs in their order and puts their commands at the top of
    // the Input menu, above the climate file commands.
    void createInputCommands();

    // Menu handlers
    void newDataFile();
    void openDataFile();
    void saveDataFile();
    void saveDataFileAs();
    void exitProgram();
    void toggleAnnualCycle();
    void solveShowingGraphics();
    void solveWithoutGraphics();
    void toggleMaxRHWarning();
    void toggleStopAtRH100();
    void toggleImplicitSolver();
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

    void createMenu();
    void FormCreate();
    void createWindows();
    void connectCommands();
    // Each window follows the parts of the session it shows.
    void connectViews();
    // Shows or hides the status panel; painted at once, since loading lets no messages through.
    void showClimateStatus(bool visible);
    // Hide the profile chart, undo its zoom, close the viewers, clear the chart.
    void resetWindows();
    // Hide the climate chart and the text viewer.
    void hideViewers();

    // Windows, created once in this order after the main window itself; the edition creates the
    // print preview, the about box and the input dialogs. Tests find them by their object names.
    SolvingWindow* solvingWindow = nullptr;
    ProfileChartWindow* profileChart = nullptr;
    ChartPreview* printPreview = nullptr;
    ChartCommands* profileChartCommands = nullptr;
    ChartCommands* climateChartCommands = nullptr;
    ResultsChartWindow* resultsChart = nullptr;
    ChartCommands* resultsChartCommands = nullptr;
    QDialog* aboutBox = nullptr;
    TextViewerWindow* textViewer = nullptr;
    std::vector<QDialog*> inputDialogs; // in the order the edition lists its input commands
    MaxRHWindow* maxRHWindow = nullptr;
    ClimateChartWindow* climateChart = nullptr;

    QWidget* picture;      // the client area: the wall picture, or nothing
    QLabel* climateStatus; // "Reading climate data..."

    // Menu items; an item the edition does not offer (the climate chart, the material list,
    // the implicit solver) stays empty. The input commands are the edition's, in inputDialogs.
    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Exit1;
    QMenu* Input1;
    QAction* Climatefile1;
    QAction* Validate1;
    QAction* Viewclimatefile1;
    QAction* Viewclimatefilechart1 = nullptr;
    QAction* Useannualcyclicclimate1;
    QAction* Editmateriallist1 = nullptr;
    QMenu* Solve1;
    QAction* solveA;
    QAction* Solve2;
    QAction* WarncalculationifRH;
    QAction* StopcalculationifRH;
    QAction* ImplicitSolver1 = nullptr; // keltra only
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

    Session& m_s;
    UserPrompts& m_prompts;
    MainWindowEdition m_edition;
    SessionEvents m_events;                // the session's "changed" notification
    QAction* m_climateSeparator = nullptr; // N4: the input commands go above it
    DataFileCommands m_commands;
};
