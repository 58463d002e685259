#pragma once
// "Mesh in x-direction": each layer's length and number of cells, with the total cell count.
#include <cstdint>

#include "classic/gui/LayerGridDialog.h"

class QLabel;

namespace classic {

class MeshDialog : public LayerGridDialog {
    Q_OBJECT
public:
    MeshDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    // Sums Cells over the layers in use, shows it in NXLabel and returns it.
    std::int64_t UpdateCellCount();

    QLabel* NXLabel;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override {}
};

} // namespace classic
