#include "gui/dialogs/LayersDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/LayersFields.h"
#include "core/engine/Session.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/NumericField.h"

LayersDialog::LayersDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("LayersForm");
    setWindowTitle("Layers");
    UseDesignFont(this);

    Label1 = new QLabel("Number of layers:", this);
    Label1->setObjectName("Label1");
    Num_layers = new NumericField(this);
    Num_layers->setObjectName("Num_layers");
    Num_layers->setFixedWidth(49);
    MaxLayer = new QLabel(this);
    MaxLayer->setObjectName("MaxLayer");
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Num_layers);
    row->addWidget(MaxLayer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    FormCreate();
    FixClientSize(this, QSize(238, 83));
}

void LayersDialog::FormCreate() {
    Num_layers->SetRule(NumLayersRule());
    MaxLayer->setText(QString::fromStdString(MaxLayerCaption()));
}

void LayersDialog::FormShow() {
    Num_layers->SetValue(LoadLayersField(m_session.Input));
    Num_layers->setFocus(Qt::OtherFocusReason);
}

bool LayersDialog::FormCloseQuery() {
    return CheckFields({Num_layers}, m_prompts);
}

void LayersDialog::FormClose() {
    StoreLayersField(Num_layers->Value(), m_session.Input);
}
