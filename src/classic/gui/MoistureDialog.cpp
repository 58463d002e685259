#include "classic/gui/MoistureDialog.h"

#include "classic/core/MoistureTable.h"
#include "classic/core/ThermalTable.h"
#include "core/engine/Session.h"
#include "gui/widgets/TableGrid.h"

namespace classic {

namespace {
const LayerGridLook Look{"MoistureForm", "Moisture data", 431, TablePanelHeight, 55, true};
} // namespace

MoistureDialog::MoistureDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : LayerGridDialog(session, prompts, Look, MoistureColumns(), parent) {}

void MoistureDialog::FormShow() {
    if (!IsOpen()) DvToDisplayUnits(m_session.Input);
    ShowRows(DataTableClientHeight(m_session.Input.NumLayers));
}

bool MoistureDialog::FormCloseQuery() {
    return OvcTable1->EndEdit();
}

void MoistureDialog::FormClose() {
    DvToStoredUnits(m_session.Input);
}

} // namespace classic
