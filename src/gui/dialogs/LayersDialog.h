#pragma once
// The number-of-layers dialog: NumLayers, 1 to 20.
#include "gui/dialogs/InputDialog.h"

struct Session;
class UserPrompts;
class NumericField;
class QLabel;
class QPushButton;

class LayersDialog : public InputDialog {
    Q_OBJECT
public:
    LayersDialog(Session& session, UserPrompts& prompts, QWidget* parent = nullptr);

    QLabel* Label1;
    NumericField* Num_layers;
    QLabel* MaxLayer;
    QPushButton* BitBtn1;

private:
    void FormCreate();
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    Session& m_session;
    UserPrompts& m_prompts;
};
