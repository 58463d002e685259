#pragma once
// The moisture supply dialog: indoor vapour content from the climate file, or the outdoor one
// plus a fixed supply.
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;
class RadioGroup;

class MoistureSupplyDialog : public InputDialog {
    Q_OBJECT
public:
    MoistureSupplyDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    RadioGroup* RadioGroup1;
    NumericField* OvcNumericField1; // fixed supply [g/m3]
    QPushButton* BitBtn1;

private:
    void FormShow() override;
    void supplyChoiceChanged();
    bool FormCloseQuery() override;
    void FormClose() override;

    Session& m_session;
    UserPrompts& m_prompts;
};
