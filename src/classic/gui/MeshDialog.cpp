#include "classic/gui/MeshDialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "classic/core/MeshTable.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/dialogs/CellCountLabel.h"
#include "gui/dialogs/LayerTableModel.h"
#include "gui/widgets/TableGrid.h"

namespace classic {

namespace {
const LayerGridLook Look{"NumMeshxForm", "Mesh in x-direction", 213, MeshPanelHeight, 29, false};
} // namespace

MeshDialog::MeshDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : LayerGridDialog(session, prompts, Look, MeshColumns(), parent) {
    NXLabel = new QLabel("Nx", Panel1);
    NXLabel->setObjectName("NXLabel");
    NXLabel->setAutoFillBackground(true);
    PanelLayout()->insertWidget(1, NXLabel, 0, Qt::AlignLeft);
    connect(Model(), &LayerTableModel::CellsChanged, this, [this] { UpdateCellCount(); });
}

std::int64_t MeshDialog::UpdateCellCount() {
    return ShowCellCount(NXLabel, m_session.Input);
}

void MeshDialog::FormShow() {
    ShowRows(MeshClientHeight(m_session.Input.NumLayers));
    UpdateCellCount();
}

bool MeshDialog::FormCloseQuery() {
    // The values of a running case are not checked again.
    if (m_session.Run.RunActive) return true;
    if (!OvcTable1->EndEdit()) return false;
    UpdateCellCount();
    const std::string message = CheckMeshMessage(m_session.Input);
    if (message.empty()) return true;
    m_prompts.Show(MsgKind::Information, message, MsgButtons::Ok);
    return false;
}

} // namespace classic
