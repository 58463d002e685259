#pragma once
// "Moisture data": each layer's vapour diffusivity (shown x 1E6), sorption parameters and
// initial moisture content.
#include "classic/gui/LayerGridDialog.h"

namespace classic {

class MoistureDialog : public LayerGridDialog {
    Q_OBJECT
public:
    MoistureDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
};

} // namespace classic
