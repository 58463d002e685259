#pragma once
// The air flow resistance and reference temperature dialog.
#include "core/dialogs/PictureMask.h"
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

class AirFlowDialog : public InputDialog {
    Q_OBJECT
public:
    AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField1; // air flow resistance [MPa/(m3/(m2 s))]
    NumericField* OvcNumericField2; // reference temperature [C]
    QPushButton* BitBtn1;

protected:
    // What an edition's dialog shows otherwise: its caption and the resistance's row.
    struct Resistance {
        const char* Title;
        const char* Label;
        NumericFieldRule Rule;
        const char* Unit;
    };
    AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent, const Resistance& resistance);

    Session& m_session;
    UserPrompts& m_prompts;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
};
