#pragma once
// The program's message boxes and file dialogs: the one place that opens QMessageBox and
// QFileDialog. A box is captioned with the program's name (QCoreApplication::applicationName) and
// belongs to the window the user works in; a file dialog starts in the session's working folder.
#include <QPointer>
#include <QWidget>

#include "core/session/UserPrompts.h"

struct ProgramState;

class QtUserPrompts : public UserPrompts {
public:
    // File dialogs without a folder of their own start in `state`'s working folder: an open
    // dialog in its InputFolder, a save dialog in its OutputFolder.
    explicit QtUserPrompts(const ProgramState& state) : m_state(state) {}

    // Boxes with no active window of the program to belong to are centred over `parent` (the
    // main window after it is created).
    void SetParent(QWidget* parent) { m_parent = parent; }

    Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override;

private:
    QWidget* Owner() const;
    QString StartFolder(const FileDialogOptions& options) const;

    const ProgramState& m_state;

    QPointer<QWidget> m_parent;
};
