#pragma once
// The classic edition's part of the main window: no picture, no climate chart, no material
// list, the mesh, thermal data and moisture data dialogs in place of the layer table, its own
// surface data and miscellaneous data dialogs and about box, and its profile chart.
#include "gui/app/MainWindowEdition.h"

namespace classic {

MainWindowEdition OstrumMainWindowEdition();

} // namespace classic
