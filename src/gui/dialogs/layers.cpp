#include "gui/dialogs/layers.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "core/app/Session.h"
#include "core/dialogs/LayersFields.h"
#include "gui/widgets/NumericField.h"

TLayersForm::TLayersForm(Session& session, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("LayersForm");
    setWindowTitle("Layers");
    setFixedSize(238, 83);

    Label1 = new QLabel("Number of layers:", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 16, 96, 21);
    Num_layers = new NumericField(this);
    Num_layers->setObjectName("Num_layers");
    Num_layers->setGeometry(116, 14, 49, 23);
    MaxLayer = new QLabel(this);
    MaxLayer->setObjectName("MaxLayer");
    MaxLayer->setGeometry(172, 16, 60, 21);
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(82, 48, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

void TLayersForm::FormCreate() {
    Num_layers->SetRule(NumLayersRule());
    MaxLayer->setText(QString::fromStdString(MaxLayerCaption()));
}

void TLayersForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TLayersForm::FormShow() {
    m_open = true;
    Num_layers->SetValue(LoadLayersField(m_session.Input));
    Num_layers->setFocus(Qt::OtherFocusReason);
}

void TLayersForm::done(int result) {
    if (m_open) {
        if (!FormCloseQuery()) return;
        FormClose();
    }
    QDialog::done(result);
}

bool TLayersForm::FormCloseQuery() {
    return CheckFields({Num_layers}, m_prompts);
}

void TLayersForm::FormClose() {
    m_open = false;
    StoreLayersField(Num_layers->Value(), m_session.Input);
}
