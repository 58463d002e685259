#pragma once
// What the main windows of the two programs differ in, given as data by each program's main():
// the design caption, the picture, the input dialogs with their Input menu commands, the
// climate and material list commands offered, the print preview and the charts that open it, the about box
// and the profile chart's look.
#include <functional>

#include "gui/results/ProfileChartLook.h"
#include "gui/results/TextViewerStyle.h"

class ChartPreview;
class MainWindow;
class QDialog;
class QWidget;
class UserPrompts;
struct Session;

struct MainWindowEdition {
    const char* DesignCaption = "Keltra"; // the window's caption before its first title
    bool ShowPicture = true;              // the wall picture in the client area
    bool ClimateChart = true;             // "View climate file (chart)"
    bool MaterialList = true;             // "Edit material list"
    bool ImplicitSolver = true;           // "Implicit solver (fast)"
    const char* ViewClimateCaption = "View climate file (text)";
    bool ClimateChoiceHidesViewers = true; // a new climate file hides the climate chart and viewer
    ProfileChartLook ChartLook;
    TextViewerStyle Viewer;
    // The print preview, created after the profile chart window; it holds the program's printer.
    std::function<ChartPreview*(MainWindow& window, UserPrompts& prompts)> CreatePrintPreview;
    bool ResultsChartPreview = true; // the results chart's "Print preview..." opens it too
    // The about box, created after the profile chart window.
    std::function<QDialog*(QWidget* parent)> CreateAboutBox;
    // Creates the input dialogs in the program's order and puts their commands at the top of the
    // Input menu (MainWindow::addInputCommand); runs after the about box is created.
    std::function<void(MainWindow& window, Session& s, UserPrompts& prompts)> CreateInputCommands;
};

// keltra's main window: the layer table with its material list, the surface resistances.
MainWindowEdition KeltraMainWindow();
