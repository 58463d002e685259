#include "classic/gui/AirFlowDialog.h"

#include "classic/core/MiscFields.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/widgets/NumericField.h"

namespace classic {

AirFlowDialog::AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : ::AirFlowDialog(session, prompts, parent,
                      {"Miscellaneous data", "Pressure resistance over wall (*1E-10):",
                       AirFlowResistanceRule(), "(Pa/(m3/(m2,s)))"}) {}

void AirFlowDialog::FormShow() {
    const MiscFields f = classic::LoadMiscFields(m_session.Input);
    OvcNumericField1->SetValue(f.Resistance);
    OvcNumericField2->SetValue(f.Temperature);
    OvcNumericField1->setFocus(Qt::OtherFocusReason);
}

// The resistance field's range keeps it clear of zero: no further check.
bool AirFlowDialog::FormCloseQuery() {
    return CheckFields({OvcNumericField1, OvcNumericField2}, m_prompts);
}

void AirFlowDialog::FormClose() {
    classic::StoreMiscFields({OvcNumericField1->Value(), OvcNumericField2->Value()}, m_session.Input);
}

} // namespace classic
