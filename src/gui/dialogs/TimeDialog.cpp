#include "gui/dialogs/TimeDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/NumericField.h"
#include "gui/widgets/RadioGroup.h"

TimeDialog::TimeDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("Timeform");
    setWindowTitle("Simulation and print time");
    // No close box and no system menu: the Close button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    UseDesignFont(this);

    RadioGroup1 = new RadioGroup("Show time in", {"days", "hours", "seconds"}, 3, this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->SetItemIndex(static_cast<int>(m_unit));
    connect(RadioGroup1, &RadioGroup::Clicked, this, &TimeDialog::timeUnitChanged);

    auto makeField = [this](const char* name) {
        auto* field = new NumericField(this);
        field->setObjectName(name);
        field->SetEntryMode(NumericField::EntryMode::CaretAtEnd);
        return field;
    };
    L_Starttime = makeField("L_Starttime");
    L_stoptime = makeField("L_stoptime");
    L_startprinttime = makeField("L_startprinttime");
    L_printinterval = makeField("L_printinterval");
    okbtn = new QPushButton("Close", this);
    okbtn->setObjectName("okbtn");
    okbtn->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    connect(okbtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    const struct {
        const char* label;
        NumericField* field;
    } rows[] = {{"Start time:", L_Starttime},
                {"Stop time:", L_stoptime},
                {"Start print time:", L_startprinttime},
                {"Print interval:", L_printinterval}};
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(r.label, this), row, 0);
        grid->addWidget(r.field, row, 1);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(grid);
    layout->addWidget(okbtn, 0, Qt::AlignHCenter);
    FixClientSize(this, QSize(242, 195));
}

void TimeDialog::FormShow() {
    RadioGroup1->SetItemIndex(static_cast<int>(m_unit));
    L_Starttime->SetRule(StartTimeRule(m_unit));
    L_stoptime->SetRule(StopTimeRule(m_unit));
    L_startprinttime->SetRule(StartTimeRule(m_unit));
    L_printinterval->SetRule(StopTimeRule(m_unit));
    const TimeFields f = LoadTimeFields(m_session.Input, m_unit);
    L_Starttime->SetValue(f.Start);
    L_stoptime->SetValue(f.Stop);
    L_startprinttime->SetValue(f.StartPrint);
    L_printinterval->SetValue(f.Interval);
}

TimeFields TimeDialog::ShownTimes() const {
    return {L_Starttime->Value(), L_stoptime->Value(), L_startprinttime->Value(), L_printinterval->Value()};
}

void TimeDialog::timeUnitChanged(int index) {
    if (index == static_cast<int>(m_unit)) return;
    // The times are written back in seconds with the unit still shown, then shown in the new
    // one; an entry that cannot be read keeps the old unit.
    if (!CheckFields({L_Starttime, L_stoptime, L_startprinttime, L_printinterval}, m_prompts)) {
        RadioGroup1->SetItemIndex(static_cast<int>(m_unit));
        return;
    }
    StoreTimeFields(ShownTimes(), m_unit, m_session.Input);
    m_unit = static_cast<TimeUnit>(index);
    FormShow();
}

bool TimeDialog::FormCloseQuery() {
    if (!CheckFields({L_Starttime, L_stoptime, L_startprinttime, L_printinterval}, m_prompts)) return false;
    const std::string message = TimeCloseMessage(ShownTimes());
    if (message.empty()) return true;
    m_prompts.Show(MsgKind::Information, message, MsgButtons::Ok);
    return false;
}

void TimeDialog::FormClose() {
    StoreTimeFields(ShownTimes(), m_unit, m_session.Input);
}
