#pragma once
// Prompts without a person to answer them: questions get the batch answers (No, Cancel) and
// the messages are kept, to be shown only when they matter (a missing climate file does not
// matter to a command that does not run the case). The first 20 are kept, so a case that
// repeats a message cannot fill the memory.
#include <optional>
#include <string>
#include <vector>

#include "core/session/UserPrompts.h"

class CollectingPrompts : public UserPrompts {
public:
    Answer Show(MsgKind, const std::string& text, MsgButtons buttons) override {
        if (Texts.size() < MaxTexts) Texts.push_back(text);
        return buttons == MsgButtons::Ok      ? Answer::Ok
               : buttons == MsgButtons::YesNo ? Answer::No
                                              : Answer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
    std::vector<std::string> Texts;

private:
    static constexpr std::size_t MaxTexts = 20;
};
