// keltra's part of the main window: its about box and its input dialogs, in the order the
// program creates them (the layer table reads the material list when it is created).
#include "gui/app/AboutBox.h"
#include "gui/app/MainWindow.h"
#include "gui/app/MainWindowEdition.h"
#include "gui/dialogs/AirFlowDialog.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/dialogs/LayersDialog.h"
#include "gui/dialogs/MoistureSupplyDialog.h"
#include "gui/dialogs/SurfaceDialog.h"
#include "gui/dialogs/TimeDialog.h"
#include "gui/printing/PrintPreviewWindow.h"
#include "gui/results/ProfileChartWindow.h"

namespace {

void CreateKeltraInputCommands(MainWindow& w, Session& s, UserPrompts& prompts) {
    w.layersDialog = new LayersDialog(s, prompts, &w);
    w.layerTableDialog = new LayerTableDialog(s, prompts, &w);
    w.surfaceDialog = new SurfaceDialog(s, prompts, &w);
    w.airFlowDialog = new AirFlowDialog(s, prompts, &w);
    w.timeDialog = new TimeDialog(s, prompts, &w);
    w.moistureSupplyDialog = new MoistureSupplyDialog(s, prompts, &w);

    w.Layers = w.addInputCommand("Layers", "Number of layers", w.layersDialog, true);
    w.MoistureData1 =
        w.addInputCommand("MoistureData1", "Mesh and material properties", w.layerTableDialog, true);
    w.Surfaceproperties1 = w.addInputCommand("Surfaceproperties1", "Surface data", w.surfaceDialog, false);
    w.Moisturesupply1 =
        w.addInputCommand("Moisturesupply1", "Moisture supply", w.moistureSupplyDialog, false);
    w.Miscellaneousdata1 = w.addInputCommand("Miscellaneousdata1", "Air flow resistance and ref. temperature",
                                             w.airFlowDialog, false);
    w.Simulationandprintingtime1 =
        w.addInputCommand("Simulationandprintingtime1", "Simulation and printing time", w.timeDialog, false);
}

} // namespace

MainWindowEdition KeltraMainWindow() {
    MainWindowEdition e;
    // The preview's "Blue panel" check box follows the profile chart's command.
    e.CreatePrintPreview = [](MainWindow& w, UserPrompts& prompts) {
        auto* preview = new PrintPreviewWindow(prompts, &w);
        preview->SetBluePanelCommand(w.profileChart->Blue1);
        return static_cast<ChartPreview*>(preview);
    };
    e.CreateAboutBox = [](QWidget* parent) { return new AboutBox(parent); };
    e.CreateInputCommands = &CreateKeltraInputCommands;
    return e;
}
