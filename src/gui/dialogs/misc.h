#pragma once
// The air flow resistance and reference temperature dialog.
#include <QDialog>

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

class TMiscellaneous : public QDialog {
    Q_OBJECT
public:
    TMiscellaneous(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField1; // air flow resistance [MPa/(m3/(m2 s))]
    NumericField* OvcNumericField2; // reference temperature [C]
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    Session& m_session;
    UserPrompts& m_prompts;
    bool m_open = false;
};
