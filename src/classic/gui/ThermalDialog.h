#pragma once
// "Thermal data": each layer's conductivity, heat capacity and initial temperature.
#include "classic/gui/LayerGridDialog.h"

namespace classic {

class ThermalDialog : public LayerGridDialog {
    Q_OBJECT
public:
    ThermalDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override {}
};

} // namespace classic
