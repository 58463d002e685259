#pragma once
// The simulation and print time dialog: start, stop, first print-out and print interval,
// shown in days, hours or seconds. The unit chosen stays for the life of the program.
#include "gui/dialogs/InputDialog.h"

#include "core/dialogs/TimeFields.h"

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;
class RadioGroup;

class TimeDialog : public InputDialog {
    Q_OBJECT
public:
    TimeDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    RadioGroup* RadioGroup1;
    NumericField* L_Starttime;
    NumericField* L_stoptime;
    NumericField* L_startprinttime;
    NumericField* L_printinterval;
    QPushButton* okbtn;

private:
    void FormShow() override;
    void timeUnitChanged(int index);
    bool FormCloseQuery() override;
    void FormClose() override;
    TimeFields ShownTimes() const;

    Session& m_session;
    UserPrompts& m_prompts;
    TimeUnit m_unit = TimeUnit::Seconds; // the unit the fields show, and its factor
};
