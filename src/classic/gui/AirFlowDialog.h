#pragma once
// "Miscellaneous data" of the classic edition: the air flow resistance in units of 1E10
// Pa/(m3/(m2 s)) and the reference temperature.
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

namespace classic {

class AirFlowDialog : public InputDialog {
    Q_OBJECT
public:
    AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField1; // air flow resistance [1E10 Pa/(m3/(m2 s))]
    NumericField* OvcNumericField2; // reference temperature [C]
    QPushButton* BitBtn1;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    Session& m_session;
    UserPrompts& m_prompts;
};

} // namespace classic
