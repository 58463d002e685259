// keltra's part of the main window: its print preview, its about box and its input dialogs (the
// layer table reads the material list when it is created).
#include "gui/app/AboutBox.h"
#include "gui/app/MainWindowEdition.h"
#include "gui/dialogs/AirFlowDialog.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/dialogs/LayersDialog.h"
#include "gui/dialogs/MoistureSupplyDialog.h"
#include "gui/dialogs/SurfaceDialog.h"
#include "gui/dialogs/TimeDialog.h"
#include "gui/printing/PrintPreviewWindow.h"
#include "gui/results/ProfileChartWindow.h"

MainWindowEdition KeltraMainWindowEdition() {
    MainWindowEdition e;
    // The preview's "Blue panel" check box follows the profile chart's command.
    e.CreatePrintPreview = [](QWidget* parent, ProfileChartWindow& chart, UserPrompts& prompts) {
        auto* preview = new PrintPreviewWindow(prompts, parent);
        preview->SetBluePanelCommand(chart.Blue1);
        return static_cast<ChartPreview*>(preview);
    };
    e.CreateAboutBox = [](QWidget* parent) { return new AboutBox(parent); };
    e.InputCommands = {
        {"Layers", "Number of layers", &MakeInputDialog<LayersDialog>, true, 1},
        {"MoistureData1", "Mesh and material properties", &MakeInputDialog<LayerTableDialog>, true, 2},
        {"Surfaceproperties1", "Surface data", &MakeInputDialog<SurfaceDialog>, false, 3},
        {"Moisturesupply1", "Moisture supply", &MakeInputDialog<MoistureSupplyDialog>, false, 6},
        {"Miscellaneousdata1", "Air flow resistance and ref. temperature", &MakeInputDialog<AirFlowDialog>,
         false, 4},
        {"Simulationandprintingtime1", "Simulation and printing time", &MakeInputDialog<TimeDialog>, false,
         5},
    };
    return e;
}
