#pragma once
// The surface-film dialog: thermal and vapour surface resistances and sun absorption factors of
// the outdoor and indoor surfaces. The classic edition's dialog is built on it with a table of
// its own (each film as an equivalent air layer).
#include "gui/dialogs/InputDialog.h"

struct FieldTableLayout;
struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

class SurfaceDialog : public InputDialog {
    Q_OBJECT
public:
    SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    // Left (outdoor) film in the odd fields, right (indoor) film in the even ones.
    NumericField* OvcNumericField1; // thermal resistance [m2 K/W]; classic: film thickness [m]
    NumericField* OvcNumericField2;
    NumericField* OvcNumericField5; // vapour resistance [s/m]; classic: film diffusivity [m2/s x 1E6]
    NumericField* OvcNumericField6;
    NumericField* OvcNumericField7; // sun absorption factor [-]
    NumericField* OvcNumericField8;
    QPushButton* BitBtn1;

protected:
    // The dialog laid out from `layout`, whose fields 1, 2 and 5 to 8 land in the members above.
    SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent, const FieldTableLayout& layout);

    Session& m_session;
    UserPrompts& m_prompts;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
};
