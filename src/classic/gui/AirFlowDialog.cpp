#include "classic/gui/AirFlowDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "classic/core/MiscFields.h"
#include "core/engine/Session.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/NumericField.h"

namespace classic {

AirFlowDialog::AirFlowDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("Miscellaneous");
    setWindowTitle("Miscellaneous data");
    UseDesignFont(this);

    OvcNumericField1 = new NumericField(AirFlowResistanceRule(), this);
    OvcNumericField1->setObjectName("OvcNumericField1");
    OvcNumericField2 = new NumericField(ReferenceTemperatureRule(), this);
    OvcNumericField2->setObjectName("OvcNumericField2");
    for (NumericField* field : {OvcNumericField1, OvcNumericField2}) {
        field->SetEntryMode(NumericField::EntryMode::CaretAtEnd);
        field->setFixedWidth(110);
    }
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Pressure resistance over wall (*1E-10):", this), 0, 0);
    grid->addWidget(OvcNumericField1, 0, 1);
    grid->addWidget(new QLabel("(Pa/(m3/(m2,s)))", this), 0, 2);
    grid->addWidget(new QLabel("Reference temperature:", this), 1, 0);
    grid->addWidget(OvcNumericField2, 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("(\u00b0C)"), this), 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    FixClientSize(this, QSize(448, 114));
}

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
