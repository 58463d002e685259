#include "classic/gui/ThermalDialog.h"

#include "classic/core/ThermalTable.h"
#include "core/engine/Session.h"
#include "gui/widgets/TableGrid.h"

namespace classic {

namespace {
const LayerGridLook Look{"ThermalForm", "Thermal data", 341, TablePanelHeight, 55, true};
} // namespace

ThermalDialog::ThermalDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : LayerGridDialog(session, prompts, Look, ThermalColumns(), parent) {}

void ThermalDialog::FormShow() {
    ShowRows(DataTableClientHeight(m_session.Input.NumLayers));
}

bool ThermalDialog::FormCloseQuery() {
    return OvcTable1->EndEdit();
}

} // namespace classic
