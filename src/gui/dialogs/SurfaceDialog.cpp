#include "gui/dialogs/SurfaceDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogs/FilmFields.h"
#include "core/engine/Session.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/NumericField.h"

namespace {

NumericField* MakeField(const char* name, const NumericFieldRule& rule, QWidget* parent) {
    auto* field = new NumericField(rule, parent);
    field->setObjectName(name);
    field->setFixedWidth(70);
    return field;
}

} // namespace

SurfaceDialog::SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("FilmForm");
    setWindowTitle("Surface film properties");
    UseDesignFont(this);

    OvcNumericField1 = MakeField("OvcNumericField1", FilmThermalRule(), this);
    OvcNumericField2 = MakeField("OvcNumericField2", FilmThermalRule(), this);
    OvcNumericField5 = MakeField("OvcNumericField5", FilmVapourRule(), this);
    OvcNumericField6 = MakeField("OvcNumericField6", FilmVapourRule(), this);
    OvcNumericField7 = MakeField("OvcNumericField7", FilmAbsorptionRule(), this);
    OvcNumericField8 = MakeField("OvcNumericField8", FilmAbsorptionRule(), this);
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    auto heading = [this](const char* text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    grid->addWidget(heading("Left side\n(outdoor)"), 0, 1);
    grid->addWidget(heading("Right side\n(indoor)"), 0, 2);
    const struct {
        const char* label;
        NumericField* left;
        NumericField* right;
        const char* unit;
    } rows[] = {
        {"Termal resistance:", OvcNumericField1, OvcNumericField2, "m\u00b2\u00b7K/W"},
        {"Vapour resistance:", OvcNumericField5, OvcNumericField6, "(s/m)"},
        {"Sun radiation absorption factor:", OvcNumericField7, OvcNumericField8, "(-)"},
    };
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.label), this), row, 0);
        grid->addWidget(r.left, row, 1, Qt::AlignCenter);
        grid->addWidget(r.right, row, 2, Qt::AlignCenter);
        grid->addWidget(new QLabel(QString::fromUtf8(r.unit), this), row, 3);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    FixClientSize(this, QSize(448, 150));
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
