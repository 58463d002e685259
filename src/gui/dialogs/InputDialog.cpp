#include "gui/dialogs/InputDialog.h"

#include <QShowEvent>

void InputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show (a window restored from the task bar) must not load the values again:
    // edits would be lost and the table's display units converted twice.
    if (event->spontaneous()) return;
    FormShow();
    m_open = true;
}

void InputDialog::done(int result) {
    if (m_open) {
        if (!FormCloseQuery()) return;
        FormClose();
        m_open = false;
    }
    QDialog::done(result);
}
