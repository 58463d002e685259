#include "gui/dialogs/MoistureSupplyDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/MoistureSupplyFields.h"
#include "core/engine/Session.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/RadioGroup.h"

namespace {
constexpr int FixedSupplyItem = 1;
}

MoistureSupplyDialog::MoistureSupplyDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("MoistureSupplyForm");
    setWindowTitle("Moisture supply");
    UseDesignFont(this);

    RadioGroup1 = new RadioGroup(
        "Indoor moisture supply",
        {"Use data given in climate file", "Use outdoor vapour content and a fixed moisture supply"}, 1,
        this);
    RadioGroup1->setObjectName("RadioGroup1");
    connect(RadioGroup1, &RadioGroup::Clicked, this, &MoistureSupplyDialog::supplyChoiceChanged);
    OvcNumericField1 = new NumericField(MoistureSupplyRule(), this);
    OvcNumericField1->setObjectName("OvcNumericField1");
    OvcNumericField1->setFixedWidth(90);
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Fixed moistture supply:", this));
    row->addWidget(OvcNumericField1);
    row->addWidget(new QLabel("(g/m3)", this));
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(row);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    FixClientSize(this, QSize(364, 134));
}

void MoistureSupplyDialog::FormShow() {
    const MoistureSupplyFields f = LoadMoistureSupplyFields(m_session.Input);
    OvcNumericField1->SetValue(f.Supply);
    RadioGroup1->SetItemIndex(f.Fixed ? FixedSupplyItem : 0);
    supplyChoiceChanged();
}

void MoistureSupplyDialog::supplyChoiceChanged() {
    OvcNumericField1->setEnabled(RadioGroup1->ItemIndex() == FixedSupplyItem);
}

// A disabled field is not checked.
bool MoistureSupplyDialog::FormCloseQuery() {
    return CheckFields({OvcNumericField1}, m_prompts);
}

void MoistureSupplyDialog::FormClose() {
    MoistureSupplyFields f;
    f.Fixed = RadioGroup1->ItemIndex() == FixedSupplyItem;
    // A disabled field is not checked; an entry left unreadable there keeps the stored supply.
    f.Supply = OvcNumericField1->Reading().Value.value_or(LoadMoistureSupplyFields(m_session.Input).Supply);
    StoreMoistureSupplyFields(f, m_session.Input);
}
