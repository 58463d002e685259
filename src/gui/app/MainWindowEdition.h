#pragma once
// What the main windows of the two programs differ in, given as data by each program's main():
// the design caption, the picture, the input dialogs with their Input menu commands, the
// climate and material list commands offered, the print preview and the charts that open it, the about box
// and the profile chart's look.
#include <functional>
#include <vector>

#include "gui/results/ProfileChartLook.h"
#include "gui/results/TextViewerStyle.h"

class ChartPreview;
class ProfileChartWindow;
class QDialog;
class QWidget;
class UserPrompts;
struct Session;

// An Input menu command and the dialog it shows modally.
struct InputCommand {
    const char* Name;    // the menu item's object name
    const char* Caption; // the menu item's caption
    std::function<QDialog*(Session& s, UserPrompts& prompts, QWidget* parent)> CreateDialog;
    bool HidesChart = false; // the profile chart is hidden, its zoom undone, before the dialog shows
    int CreatedAs = 0;       // the dialog's place in the order the program creates the input dialogs
};

// The dialog factory of an input dialog class made as D(session, prompts, parent).
template <class D> QDialog* MakeInputDialog(Session& s, UserPrompts& prompts, QWidget* parent) {
    return new D(s, prompts, parent);
}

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
    std::function<ChartPreview*(QWidget* parent, ProfileChartWindow& chart, UserPrompts& prompts)>
        CreatePrintPreview;
    bool ResultsChartPreview = true; // the results chart's "Print preview..." opens it too
    // The about box, created after the profile chart window.
    std::function<QDialog*(QWidget* parent)> CreateAboutBox;
    // The commands at the top of the Input menu, in menu order; their dialogs are created after
    // the about box, in the order of CreatedAs.
    std::vector<InputCommand> InputCommands;
};

// keltra's main window: the layer table with its material list, the surface resistances.
MainWindowEdition KeltraMainWindowEdition();
