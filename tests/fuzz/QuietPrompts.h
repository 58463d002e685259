#pragma once
// Answers every message with OK and every file dialog with Cancel, counting the messages.
#include "core/session/UserPrompts.h"

class QuietPrompts : public UserPrompts {
public:
    Answer Show(MsgKind, const std::string&, MsgButtons) override {
        ++Shown;
        return Answer::Ok;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
    int Shown = 0;
};
