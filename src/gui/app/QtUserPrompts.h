#pragma once
// The program's message boxes and file dialogs: the one place that opens QMessageBox and
// QFileDialog.
#include <QPointer>
#include <QWidget>

#include "core/session/UserPrompts.h"

class QtUserPrompts : public UserPrompts {
public:
    // Boxes are centred over `parent` once it is set (the main window after it is created).
    void SetParent(QWidget* parent) { m_parent = parent; }

    Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override;

private:
    QPointer<QWidget> m_parent;
};
