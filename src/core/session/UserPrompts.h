#pragma once
// Every message box and file dialog of the program goes through this interface, so the core
// never touches a widget and tests can answer questions and read every text.
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class MsgKind { Information, Confirmation, Warning };
enum class MsgButtons { Ok, YesNoCancel, YesNo, YesCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct FileDialogOptions {
    bool Save = false;                                        // a save dialog, else an open dialog
    std::string Title;                                        // empty: the platform's default title
    std::vector<std::pair<std::string, std::string>> Filters; // (display text, pattern)
    int SelectedFilter = 1;                                   // the entry of Filters shown first, 1-based
    std::string DefaultExtension;                             // appended to a typed name without one
    std::string FileName;                                     // initial name in the name box
    std::string Directory; // folder shown when FileName has none; empty: the session's working folder
    bool MustExist = false;
    bool OverwritePrompt = false;
    // The name's extension follows the filter the user picks (NameForChosenFilter); the default
    // extension applies to the first filter only.
    bool ExtensionFollowsFilter = false;
};

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogOptions& options) = 0;
};
