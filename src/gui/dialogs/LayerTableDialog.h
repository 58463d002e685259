#pragma once
// The mesh and material properties table: one row per layer, edited in place in the data set,
// with the material list offered in the material column.
#include "gui/dialogs/InputDialog.h"
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

struct Session;
class UserPrompts;
class GridDelegate;
class LayerTableModel;
class QLabel;
class QPushButton;
class TableGrid;

class LayerTableDialog : public InputDialog {
    Q_OBJECT
public:
    LayerTableDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    // Refills the material column's list from Mtrlkeltra.txt in the program directory.
    void LoadMaterialList();
    // Sums Cells over the layers in use, shows it in NXLabel and returns it.
    std::int64_t UpdateCellCount();
    // The close check: ends the edit in progress, then reports the first failing check.
    bool CheckTable();

    const QStringList& MaterialItems() const;
    LayerTableModel* Model() const { return m_model; }

    TableGrid* OvcTable1;
    QWidget* Panel1;
    QLabel* NXLabel;
    QPushButton* BitBtn2;

private:
    void FormCreate();
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void materialChosen(const QModelIndex& index, int item);

    Session& m_session;
    UserPrompts& m_prompts;
    LayerTableModel* m_model;
    GridDelegate* m_delegate;
    std::vector<std::string> m_materialLines; // the list's lines as read, 8-bit
};
