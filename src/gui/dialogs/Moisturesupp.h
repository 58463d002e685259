#pragma once
// The moisture supply dialog: indoor vapour content from the climate file, or the outdoor one
// plus a fixed supply.
#include <QDialog>

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;
class RadioGroup;

class TMoistureSupplyForm : public QDialog {
    Q_OBJECT
public:
    TMoistureSupplyForm(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    RadioGroup* RadioGroup1;
    NumericField* OvcNumericField1; // fixed supply [g/m3]
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void RadioGroup1Click();
    bool FormCloseQuery();
    void FormClose();

    Session& m_session;
    UserPrompts& m_prompts;
    bool m_open = false;
};
