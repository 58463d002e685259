#pragma once
// The shape of the classic edition's three layer grids (mesh, thermal data, moisture data): a
// table with one row per layer, bound to chosen layer fields of the data set and edited in
// place, over a bottom panel with a Close button.
#include <vector>

#include "core/dialogs/LayerTable.h"
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class LayerTableModel;
class QPushButton;
class QVBoxLayout;
class TableGrid;

namespace classic {

// How one grid dialog looks.
struct LayerGridLook {
    const char* Name;    // objectName
    const char* Caption; // window caption
    int ClientWidth;     // [px]
    int PanelHeight;     // [px] bottom panel
    int HeadingHeight;   // [px]
    bool WrapHeadings;
};

class LayerGridDialog : public InputDialog {
    Q_OBJECT
public:
    LayerGridDialog(Session& session, UserPrompts& prompts, const LayerGridLook& look,
                    std::vector<LayerTableColumn> columns, QWidget* parent);

    LayerTableModel* Model() const { return m_model; }

    TableGrid* OvcTable1;
    QWidget* Panel1;
    QPushButton* BitBtn2; // Close

protected:
    // The panel's layout: a dialog may put more above the Close button.
    QVBoxLayout* PanelLayout() const { return m_panelLayout; }
    // Rows shown again, the client height, the first cell active and, unless a run is in
    // progress, the focus in the grid.
    void ShowRows(int clientHeight);

    Session& m_session;
    UserPrompts& m_prompts;

private:
    LayerTableModel* m_model;
    QVBoxLayout* m_panelLayout;
};

} // namespace classic
