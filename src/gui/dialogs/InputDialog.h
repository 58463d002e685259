#pragma once
// The shape every input dialog shares: it loads the data set when it is shown, stays open until
// its close check passes, and then stores the data set, whichever way it is closed.
#include <QDialog>

class InputDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    // True between loading and storing.
    bool IsOpen() const { return m_open; }

private:
    virtual void FormShow() = 0;
    virtual bool FormCloseQuery() = 0;
    virtual void FormClose() = 0;

    bool m_open = false;
};
