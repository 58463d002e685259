#pragma once
// "Miscellaneous data" of the classic edition: the air flow resistance in units of 1E10
// Pa/(m3/(m2 s)) and the reference temperature, laid out as keltra's dialog.
#include "gui/dialogs/AirFlowDialog.h"

namespace classic {

class AirFlowDialog : public ::AirFlowDialog {
    Q_OBJECT
public:
    AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
};

} // namespace classic
