#pragma once
// "Surface film properties" of the classic edition: each surface film's equivalent layer
// (thickness, conductivity, diffusivity) and the sun absorption factors, left and right.
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

namespace classic {

class SurfaceDialog : public InputDialog {
    Q_OBJECT
public:
    SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField1; // film thickness, left [m]
    NumericField* OvcNumericField2; // film thickness, right
    NumericField* OvcNumericField3; // film conductivity, left [W/(m K)]
    NumericField* OvcNumericField4; // film conductivity, right
    NumericField* OvcNumericField5; // film diffusivity, left [m2/s x 1E6]
    NumericField* OvcNumericField6; // film diffusivity, right
    NumericField* OvcNumericField7; // sun absorption factor, left [-]
    NumericField* OvcNumericField8; // sun absorption factor, right
    QPushButton* BitBtn1;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    Session& m_session;
    UserPrompts& m_prompts;
};

} // namespace classic
