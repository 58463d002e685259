#pragma once
// "Surface film properties" of the classic edition: each surface film's equivalent layer
// (thickness, conductivity, diffusivity) and the sun absorption factors, left and right, laid
// out as keltra's dialog with a row more.
#include "gui/dialogs/SurfaceDialog.h"

namespace classic {

class SurfaceDialog : public ::SurfaceDialog {
    Q_OBJECT
public:
    SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField3; // film conductivity, left [W/(m K)]
    NumericField* OvcNumericField4; // film conductivity, right

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
};

} // namespace classic
