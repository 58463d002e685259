#pragma once
// The main window: menu, title, status panel and the decorative picture. It creates every other
// window once and runs the File, Input, Solve and Output commands.
#include <QMainWindow>

#include "core/app/FileCommands.h"
#include "core/engine/OutputFiles.h"

struct Session;
class UserPrompts;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class TAboutBox;
class TSolveForm;
class TTempForm;
class TWarningForm;
class WallPicture;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(Session& s, UserPrompts& prompts, QWidget* parent = nullptr);

    // Title and the two menu captions that carry names.
    void UpdateTitle();
    void SetCurrentFileName(const std::string& name);
    // Title, captions, check marks and "Show chart" as the session holds them.
    void ShowState();

    // The run command behind both Solve commands.
    void RunCommand();
    // Shows an input dialog modally; whatever closed it, the data set counts as changed.
    void RunInputCommand(QDialog* dialog, bool hideChartFirst);

    // Menu handlers
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void LayersClick();
    void MoistureData1Click();
    void Surfaceproperties1Click();
    void Moisturesupply1Click();
    void Miscellaneousdata1Click();
    void Simulationandprintingtime1Click();
    void Useannualcyclicclimate1Click();
    void solveAClick();
    void Solve2Click();
    void WarncalculationifRHClick();
    void StopcalculationifRHClick();
    void Resettime1Click();
    void Plotfluidtemperatures1Click();
    void Outputfilename1Click();
    void About1Click();

    // Windows, created once in this order after the main window itself.
    TSolveForm* SolveForm = nullptr;
    TTempForm* TempForm = nullptr;
    TAboutBox* AboutBox = nullptr;
    QDialog* LayersForm = nullptr;
    QDialog* MoistureForm = nullptr;
    QDialog* FilmForm = nullptr;
    QDialog* Miscellaneous = nullptr;
    QDialog* Timeform = nullptr;
    QDialog* MoistureSupplyForm = nullptr;
    TWarningForm* WarningForm = nullptr;

    WallPicture* Image1;
    QLabel* Panel1; // "Reading climate data..."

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
    QAction* Outputfilename1;
    QAction* About1;

protected:
    // The close query: the save question before the program ends.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenu();
    void FormCreate();
    void CreateWindows();
    void ConnectCommands();
    // Shows or hides the status panel; painted at once, since loading lets no messages through.
    void ShowClimateStatus(bool visible);
    // Hide the profile chart, undo its zoom, close the viewers, clear the chart.
    void ResetWindows();

    Session& m_s;
    UserPrompts& m_prompts;
    DataFileCommands m_commands;
    OutputFiles m_outputFiles;
};
