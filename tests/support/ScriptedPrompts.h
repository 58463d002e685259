#pragma once
// Answers questions from a queue and records every text shown, so tests check exact wording.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/session/UserPrompts.h"

class ScriptedPrompts : public UserPrompts {
public:
    struct Shown {
        MsgKind Kind;
        std::string Text;
        MsgButtons Buttons;
    };

    Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override;

    // Queued answers; an empty queue answers Ok for an OK box and Cancel otherwise.
    std::deque<Answer> Answers;
    // Queued file choices; an empty queue cancels the dialog.
    std::deque<std::optional<std::string>> Files;

    std::vector<Shown> Messages;
    std::vector<FileDialogOptions> Dialogs;
    std::vector<std::string> Texts() const;
};
