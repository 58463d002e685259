#include "classic/gui/SurfaceDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "classic/core/FilmFields.h"
#include "core/engine/Session.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/NumericField.h"

namespace classic {

namespace {

NumericField* MakeField(const char* name, const NumericFieldRule& rule, QWidget* parent) {
    auto* field = new NumericField(rule, parent);
    field->setObjectName(name);
    field->setFixedWidth(80);
    return field;
}

} // namespace

SurfaceDialog::SurfaceDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("FilmForm");
    setWindowTitle("Surface film properties");
    UseDesignFont(this);

    OvcNumericField1 = MakeField("OvcNumericField1", FilmThicknessRule(), this);
    OvcNumericField2 = MakeField("OvcNumericField2", FilmThicknessRule(), this);
    OvcNumericField3 = MakeField("OvcNumericField3", FilmLambdaRule(), this);
    OvcNumericField4 = MakeField("OvcNumericField4", FilmLambdaRule(), this);
    OvcNumericField5 = MakeField("OvcNumericField5", FilmDvRule(), this);
    OvcNumericField6 = MakeField("OvcNumericField6", FilmDvRule(), this);
    OvcNumericField7 = MakeField("OvcNumericField7", FilmAbsorptionRule(), this);
    OvcNumericField8 = MakeField("OvcNumericField8", FilmAbsorptionRule(), this);
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    for (auto [column, text] : {std::pair{1, "Left side"}, std::pair{2, "Right side"}}) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column);
    }
    const struct {
        const char* label;
        NumericField* left;
        NumericField* right;
        const char* unit;
    } rows[] = {
        {"Thickness of surface air layer:", OvcNumericField1, OvcNumericField2, "(m)"},
        {"Thermal cond. of  surface air layer:", OvcNumericField3, OvcNumericField4, "(W/m,K)"},
        {"Dv (*1E6):", OvcNumericField5, OvcNumericField6, "(m2/s)"},
        {"Sun radiation absorption factor:", OvcNumericField7, OvcNumericField8, "(-)"},
    };
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(r.label, this), row, 0);
        grid->addWidget(r.left, row, 1, Qt::AlignCenter);
        grid->addWidget(r.right, row, 2, Qt::AlignCenter);
        grid->addWidget(new QLabel(r.unit, this), row, 3);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    FixClientSize(this, QSize(448, 202));
}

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
