#pragma once
// The File menu over the one data set (New, Open, Save, Save As, the question before the
// program ends), the main window's title texts and the output-name command. The windows take
// part only through hooks, so every question and state change is testable without a toolkit.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/session/UserPrompts.h"

struct EditionRules;
struct ProgramState;
struct Session;
struct TInputData;

// What the windows do when a command replaces the data set.
struct FileCommandViews {
    // Hide the climate chart and the text viewer.
    std::function<void()> HideViewers = [] {};
    // Hide the profile chart and undo its zoom, close the text viewer and the max-RH window,
    // clear the chart's three series and its title.
    std::function<void()> ResetViews = [] {};
    // The title, the menu captions and the check marks follow the session again.
    std::function<void()> ShowState = [] {};
};

// " Keltra - WALL.DAT  ": the program name, the upper-cased file-name part of CurrentFileName,
// a leading blank and two trailing blanks; " Keltra (no current filename)" when there is no name.
std::string MainWindowTitle(const Session& s);
// "Change output file - [DEFAULT]" and "Change climate file - [CANADA.CLI]"; the classic edition
// says "Change output file name - [" and "Change climate file name - [".
std::string OutputFileCaption(const EditionRules& rules, const TInputData& in);
std::string ClimateFileCaption(const EditionRules& rules, const TInputData& in);

// A file dialog whose confirmed choice also moves the session's working folder to the chosen
// folder, so output files land beside the file last chosen. The chosen path is returned as
// seen from the working folder at the time of the choice.
std::optional<std::string> ChooseFileFollowingFolder(UserPrompts& prompts, ProgramState& state,
                                                     const FileDialogOptions& options);

// Open without its dialog, shared by the File menu and keltra-batch: the defaults first (when
// the edition asks for them), then the file, the clock back at the start time, a fresh start
// pending, the data set saved and named after the file. A file that is refused or cannot be
// opened leaves the default data set named "UNTITLED.DAT" (the message for a file that cannot
// be opened is shown here). True when the file was read.
bool OpenDataFileAt(Session& s, const std::string& path, UserPrompts& prompts);

// The output name taken from a chosen path: the upper-cased file-name part up to its first ".".
std::string OutputNameFromPath(const std::string& path);

// "Change output file name": the output-file dialog starting at OutputName; on a choice the
// new name is stored and true returned. Touches neither DataSaved nor the run state.
bool ChangeOutputName(Session& s, UserPrompts& prompts);

class DataFileCommands {
public:
    DataFileCommands(Session& s, UserPrompts& prompts, FileCommandViews views)
        : m_s(s), m_prompts(prompts), m_views(std::move(views)) {}

    void New();
    void Open();
    // Save and Save As leave SaveCompleted false when the dialog was cancelled or the file
    // could not be written; then DataSaved and the file name stay as they were.
    void Save();
    void SaveAs();
    // True when the program may end.
    bool CloseQuery();

    // The part of resetting the views that belongs to the run state: a fresh start next time.
    void ResetViews();

private:
    // The question before New and Open; true when the command may go on.
    bool SaveFirstIfWanted();
    bool AskToSave(const std::string& question);
    bool Write(const std::string& path);
    void SetCurrentFileName(const std::string& name);

    Session& m_s;
    UserPrompts& m_prompts;
    FileCommandViews m_views;
    std::string m_saveDialogName; // the save dialog starts with the name it last held
};
