#include "classic/gui/OstrumMainWindow.h"

#include "classic/core/OutputViewerDialogs.h"
#include "classic/core/ProfileChart.h"
#include "classic/gui/AboutBox.h"
#include "classic/gui/AirFlowDialog.h"
#include "classic/gui/MeshDialog.h"
#include "classic/gui/MoistureDialog.h"
#include "classic/gui/PrintPreviewWindow.h"
#include "classic/gui/SurfaceDialog.h"
#include "classic/gui/ThermalDialog.h"
#include "gui/app/MainWindow.h"
#include "gui/dialogs/LayersDialog.h"
#include "gui/dialogs/MoistureSupplyDialog.h"
#include "gui/dialogs/TimeDialog.h"

namespace classic {

namespace {

void CreateOstrumInputCommands(MainWindow& w, Session& s, UserPrompts& prompts) {
    // Created in the program's order: the mesh dialog first, then the others.
    auto* mesh = new MeshDialog(s, prompts, &w);
    w.layersDialog = new LayersDialog(s, prompts, &w);
    auto* thermal = new ThermalDialog(s, prompts, &w);
    auto* moisture = new MoistureDialog(s, prompts, &w);
    w.surfaceDialog = new SurfaceDialog(s, prompts, &w);
    w.airFlowDialog = new AirFlowDialog(s, prompts, &w);
    w.timeDialog = new TimeDialog(s, prompts, &w);
    w.moistureSupplyDialog = new MoistureSupplyDialog(s, prompts, &w);

    // Only the dialogs that change the mesh hide the profile chart first.
    w.Layers = w.addInputCommand("Layers", "Number of layers", w.layersDialog, true);
    w.addInputCommand("Mesh1", "Mesh", mesh, true);
    w.addInputCommand("Thermaldata1", "Thermal data", thermal, false);
    w.MoistureData1 = w.addInputCommand("MoistureData1", "Moisture data", moisture, false);
    w.Surfaceproperties1 = w.addInputCommand("Surfaceproperties1", "Surface data", w.surfaceDialog, false);
    w.Moisturesupply1 =
        w.addInputCommand("Moisturesupply1", "Moisture supply", w.moistureSupplyDialog, false);
    w.Miscellaneousdata1 =
        w.addInputCommand("Miscellaneousdata1", "Miscellaneous data", w.airFlowDialog, false);
    w.Simulationandprintingtime1 =
        w.addInputCommand("Simulationandprintingtime1", "Simulation and printing time", w.timeDialog, false);
}

} // namespace

MainWindowEdition OstrumMainWindow() {
    MainWindowEdition e;
    e.DesignCaption = "OSTRUM";
    e.ShowPicture = false;
    e.ClimateChart = false;
    e.MaterialList = false;
    e.ImplicitSolver = false; // the classic edition keeps its explicit solver
    e.ViewClimateCaption = "View climate file";
    e.ClimateChoiceHidesViewers = false;
    e.Viewer.Size = {467, 305};
    e.Viewer.FontFamily = QStringLiteral("Courier");
    e.Viewer.FontPointSize = 10;
    e.Viewer.OpenDialog = OutputOpenDialog();
    e.Viewer.SaveDialog = OutputSaveDialog();
    e.Viewer.ViewCommandsSetFilter = false;
    e.Viewer.AskToSaveOnClose = false;
    e.ChartLook.Size = {755, 539};
    e.ChartLook.VapourTitle = "v (g/m3)";
    e.ChartLook.BackWallPainted = true;
    e.ChartLook.Build = &BuildProfileChart;
    // Only the profile chart opens the preview.
    e.CreatePrintPreview = [](MainWindow& w, UserPrompts& prompts) {
        return static_cast<ChartPreview*>(new PrintPreviewWindow(prompts, &w));
    };
    e.ResultsChartPreview = false;
    e.CreateAboutBox = [](QWidget* parent) { return new AboutBox(parent); };
    e.CreateInputCommands = &CreateOstrumInputCommands;
    return e;
}

} // namespace classic
