#include "gui/dialogs/SurfaceDialog.h"

#include "core/dialogs/FilmFields.h"
#include "core/engine/Session.h"
#include "gui/widgets/FieldTable.h"

SurfaceDialog::SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : SurfaceDialog(session, prompts, parent,
                    FieldTableLayout{.Name = "FilmForm",
                                     .Title = "Surface film properties",
                                     .Headings = {"Left side\n(outdoor)", "Right side\n(indoor)"},
                                     .Rows =
                                         {
                                             {"Termal resistance:",
                                              {{"OvcNumericField1", FilmThermalRule(), &OvcNumericField1},
                                               {"OvcNumericField2", FilmThermalRule(), &OvcNumericField2}},
                                              "m\u00b2\u00b7K/W"},
                                             {"Vapour resistance:",
                                              {{"OvcNumericField5", FilmVapourRule(), &OvcNumericField5},
                                               {"OvcNumericField6", FilmVapourRule(), &OvcNumericField6}},
                                              "(s/m)"},
                                             {"Sun radiation absorption factor:",
                                              {{"OvcNumericField7", FilmAbsorptionRule(), &OvcNumericField7},
                                               {"OvcNumericField8", FilmAbsorptionRule(), &OvcNumericField8}},
                                              "(-)"},
                                         },
                                     .CentreFields = true,
                                     .RowSpacing = 4,
                                     .ClientSize = {448, 150}}) {}

SurfaceDialog::SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent,
                             const FieldTableLayout& layout)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    BitBtn1 = BuildFieldTable(*this, layout);
}

void SurfaceDialog::FormShow() {
    const FilmFields f = LoadFilmFields(m_session.Input);
    OvcNumericField1->SetValue(f.ThermalOut);
    OvcNumericField2->SetValue(f.ThermalIn);
    OvcNumericField5->SetValue(f.VapourOut);
    OvcNumericField6->SetValue(f.VapourIn);
    OvcNumericField7->SetValue(f.AbsorptionOut);
    OvcNumericField8->SetValue(f.AbsorptionIn);
    OvcNumericField1->setFocus(Qt::OtherFocusReason);
}

bool SurfaceDialog::FormCloseQuery() {
    return CheckFields({OvcNumericField1, OvcNumericField2, OvcNumericField5, OvcNumericField6,
                        OvcNumericField7, OvcNumericField8},
                       m_prompts);
}

void SurfaceDialog::FormClose() {
    FilmFields f;
    f.ThermalOut = OvcNumericField1->Value();
    f.ThermalIn = OvcNumericField2->Value();
    f.VapourOut = OvcNumericField5->Value();
    f.VapourIn = OvcNumericField6->Value();
    f.AbsorptionOut = OvcNumericField7->Value();
    f.AbsorptionIn = OvcNumericField8->Value();
    StoreFilmFields(f, m_session.Input);
}
