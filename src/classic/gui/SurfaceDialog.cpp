#include "classic/gui/SurfaceDialog.h"

#include "classic/core/FilmFields.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/widgets/FieldTable.h"

namespace classic {

// Each film as an equivalent air layer, left and right.
SurfaceDialog::SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : ::SurfaceDialog(
          session, prompts, parent,
          FieldTableLayout{.Name = "FilmForm",
                           .Title = "Surface film properties",
                           .Headings = {"Left side", "Right side"},
                           .Rows =
                               {
                                   {"Thickness of surface air layer:",
                                    {{"OvcNumericField1", FilmThicknessRule(), &OvcNumericField1},
                                     {"OvcNumericField2", FilmThicknessRule(), &OvcNumericField2}},
                                    "(m)"},
                                   {"Thermal cond. of  surface air layer:",
                                    {{"OvcNumericField3", FilmLambdaRule(), nullptr},
                                     {"OvcNumericField4", FilmLambdaRule(), nullptr}},
                                    "(W/m,K)"},
                                   {"Dv (*1E6):",
                                    {{"OvcNumericField5", FilmDvRule(), &OvcNumericField5},
                                     {"OvcNumericField6", FilmDvRule(), &OvcNumericField6}},
                                    "(m2/s)"},
                                   {"Sun radiation absorption factor:",
                                    {{"OvcNumericField7", FilmAbsorptionRule(), &OvcNumericField7},
                                     {"OvcNumericField8", FilmAbsorptionRule(), &OvcNumericField8}},
                                    "(-)"},
                               },
                           .FieldWidth = 80,
                           .CentreFields = true,
                           .RowSpacing = 4,
                           .ClientSize = {448, 202}}),
      OvcNumericField3(findChild<NumericField*>("OvcNumericField3")),
      OvcNumericField4(findChild<NumericField*>("OvcNumericField4")) {}

void SurfaceDialog::FormShow() {
    const FilmFields f = classic::LoadFilmFields(m_session.Input);
    OvcNumericField1->SetValue(f.ThicknessOut);
    OvcNumericField2->SetValue(f.ThicknessIn);
    OvcNumericField3->SetValue(f.LambdaOut);
    OvcNumericField4->SetValue(f.LambdaIn);
    OvcNumericField5->SetValue(f.DvOut);
    OvcNumericField6->SetValue(f.DvIn);
    OvcNumericField7->SetValue(f.AbsorptionOut);
    OvcNumericField8->SetValue(f.AbsorptionIn);
    OvcNumericField1->setFocus(Qt::OtherFocusReason);
}

bool SurfaceDialog::FormCloseQuery() {
    return CheckFields({OvcNumericField1, OvcNumericField2, OvcNumericField3, OvcNumericField4,
                        OvcNumericField5, OvcNumericField6, OvcNumericField7, OvcNumericField8},
                       m_prompts);
}

void SurfaceDialog::FormClose() {
    FilmFields f;
    f.ThicknessOut = OvcNumericField1->Value();
    f.ThicknessIn = OvcNumericField2->Value();
    f.LambdaOut = OvcNumericField3->Value();
    f.LambdaIn = OvcNumericField4->Value();
    f.DvOut = OvcNumericField5->Value();
    f.DvIn = OvcNumericField6->Value();
    f.AbsorptionOut = OvcNumericField7->Value();
    f.AbsorptionIn = OvcNumericField8->Value();
    classic::StoreFilmFields(f, m_session.Input);
}

} // namespace classic
