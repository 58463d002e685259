#include "gui/dialogs/AirFlowDialog.h"

#include "core/dialogs/MiscFields.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/widgets/FieldTable.h"

AirFlowDialog::AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : AirFlowDialog(session, prompts, parent,
                    {"Pressure and reference temperature",
                     "Air flow resistance over wall:", AirFlowResistanceRule(), "(MPa/(m3/(m2,s)))"}) {}

AirFlowDialog::AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent,
                             const Resistance& resistance)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    BitBtn1 = BuildFieldTable(
        *this, {.Name = "Miscellaneous",
                .Title = resistance.Title,
                .Headings = {},
                .Rows = {{resistance.Label,
                          {{"OvcNumericField1", resistance.Rule, &OvcNumericField1}},
                          resistance.Unit},
                         {"Reference temperature:",
                          {{"OvcNumericField2", ReferenceTemperatureRule(), &OvcNumericField2}},
                          "(\u00b0C)"}},
                .FieldWidth = 110,
                .Entry = NumericField::EntryMode::CaretAtEnd,
                .ClientSize = {448, 114}});
}

void AirFlowDialog::FormShow() {
    const MiscFields f = LoadMiscFields(m_session.Input);
    OvcNumericField1->SetValue(f.Resistance);
    OvcNumericField2->SetValue(f.Temperature);
    OvcNumericField1->setFocus(Qt::OtherFocusReason);
}

bool AirFlowDialog::FormCloseQuery() {
    if (!CheckFields({OvcNumericField1, OvcNumericField2}, m_prompts)) return false;
    const std::string warning = MiscCloseMessage({OvcNumericField1->Value(), OvcNumericField2->Value()});
    if (warning.empty()) return true;
    m_prompts.Show(MsgKind::Warning, warning, MsgButtons::Ok);
    OvcNumericField1->setFocus(Qt::OtherFocusReason);
    return false;
}

void AirFlowDialog::FormClose() {
    StoreMiscFields({OvcNumericField1->Value(), OvcNumericField2->Value()}, m_session.Input);
}
