#include "support/ScriptedPrompts.h"

Answer ScriptedPrompts::Show(MsgKind kind, const std::string& text, MsgButtons buttons) {
    Messages.push_back({kind, text, buttons});
    if (Answers.empty()) return buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
    Answer a = Answers.front();
    Answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedPrompts::ChooseFile(const FileDialogOptions& options) {
    Dialogs.push_back(options);
    if (Files.empty()) return std::nullopt;
    auto f = Files.front();
    Files.pop_front();
    return f;
}

std::vector<std::string> ScriptedPrompts::Texts() const {
    std::vector<std::string> t;
    for (const auto& m : Messages)
        t.push_back(m.Text);
    return t;
}
