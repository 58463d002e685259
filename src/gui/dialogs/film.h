#pragma once
// The surface-film dialog: thermal and vapour surface resistances and sun absorption factors of
// the outdoor and indoor surfaces.
#include <QDialog>

struct Session;
class UserPrompts;
class NumericField;
class QPushButton;

class TFilmForm : public QDialog {
    Q_OBJECT
public:
    TFilmForm(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    NumericField* OvcNumericField1; // thermal resistance, outdoor [m2 K/W]
    NumericField* OvcNumericField2; // thermal resistance, indoor
    NumericField* OvcNumericField5; // vapour resistance, outdoor [s/m]
    NumericField* OvcNumericField6; // vapour resistance, indoor
    NumericField* OvcNumericField7; // sun absorption factor, outdoor [-]
    NumericField* OvcNumericField8; // sun absorption factor, indoor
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
