#pragma once
// The surface-film dialog: thermal and vapour surface resistances and sun absorption factors of
// the outdoor and indoor surfaces.
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

class SurfaceDialog : public InputDialog {
    Q_OBJECT
public:
    SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField1; // thermal resistance, outdoor [m2 K/W]
    NumericField* OvcNumericField2; // thermal resistance, indoor
    NumericField* OvcNumericField5; // vapour resistance, outdoor [s/m]
    NumericField* OvcNumericField6; // vapour resistance, indoor
    NumericField* OvcNumericField7; // sun absorption factor, outdoor [-]
    NumericField* OvcNumericField8; // sun absorption factor, indoor
    QPushButton* BitBtn1;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    Session& m_session;
    UserPrompts& m_prompts;
};
