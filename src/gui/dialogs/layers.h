#pragma once
// The number-of-layers dialog: NumLayers, 1 to 20.
#include <QDialog>

struct Session;
class UserPrompts;
class NumericField;
class QLabel;
class QPushButton;

class TLayersForm : public QDialog {
    Q_OBJECT
public:
    TLayersForm(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    QLabel* Label1;
    NumericField* Num_layers;
    QLabel* MaxLayer;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    Session& m_session;
    UserPrompts& m_prompts;
    bool m_open = false;
};
