#include "classic/gui/OstrumMainWindowEdition.h"

#include "classic/core/OutputViewerDialogs.h"
#include "classic/core/ProfileChart.h"
#include "classic/gui/AboutBox.h"
#include "classic/gui/AirFlowDialog.h"
#include "classic/gui/MeshDialog.h"
#include "classic/gui/MoistureDialog.h"
#include "classic/gui/PrintPreviewWindow.h"
#include "classic/gui/SurfaceDialog.h"
#include "classic/gui/ThermalDialog.h"
#include "gui/dialogs/LayersDialog.h"
#include "gui/dialogs/MoistureSupplyDialog.h"
#include "gui/dialogs/TimeDialog.h"

namespace classic {

MainWindowEdition OstrumMainWindowEdition() {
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
    e.CreatePrintPreview = [](QWidget* parent, ProfileChartWindow&, UserPrompts& prompts) {
        return static_cast<ChartPreview*>(new PrintPreviewWindow(prompts, parent));
    };
    e.ResultsChartPreview = false;
    e.CreateAboutBox = [](QWidget* parent) { return new AboutBox(parent); };
    // Created in the program's order: the mesh dialog first, then the others. Only the dialogs
    // that change the mesh hide the profile chart first.
    e.InputCommands = {
        {"Layers", "Number of layers", &MakeInputDialog<LayersDialog>, true, 2},
        {"Mesh1", "Mesh", &MakeInputDialog<MeshDialog>, true, 1},
        {"Thermaldata1", "Thermal data", &MakeInputDialog<ThermalDialog>, false, 3},
        {"MoistureData1", "Moisture data", &MakeInputDialog<MoistureDialog>, false, 4},
        {"Surfaceproperties1", "Surface data", &MakeInputDialog<SurfaceDialog>, false, 5},
        {"Moisturesupply1", "Moisture supply", &MakeInputDialog<MoistureSupplyDialog>, false, 8},
        {"Miscellaneousdata1", "Miscellaneous data", &MakeInputDialog<AirFlowDialog>, false, 6},
        {"Simulationandprintingtime1", "Simulation and printing time", &MakeInputDialog<TimeDialog>, false,
         7},
    };
    return e;
}

} // namespace classic
