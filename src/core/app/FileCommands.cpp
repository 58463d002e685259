#include "core/app/FileCommands.h"

#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "core/session/FileNames.h"

namespace {

const char* const UntitledName = "UNTITLED.DAT";

FileDialogOptions OpenDataFileDialog() {
    FileDialogOptions o;
    o.Title = "Open data file";
    o.Filters = {{"OSTRUM input data file (*.DAT)", "*.DAT"}, {"*.*", "*.*"}};
    o.DefaultExtension = "dat";
    o.MustExist = true;
    return o;
}

FileDialogOptions SaveDataFileDialog(const std::string& lastName) {
    FileDialogOptions o;
    o.Save = true;
    o.Title = "Save data file";
    o.Filters = {{"OSTRUM input data file", "*.dat"}};
    o.DefaultExtension = "dat";
    o.FileName = lastName;
    o.OverwritePrompt = true;
    return o;
}

} // namespace

std::string MainWindowTitle(const Session& s) {
    const std::string& name = s.State.CurrentFileName;
    if (name.empty()) return " " + s.Rules.ProgramName + " (no current filename)";
    return " " + s.Rules.ProgramName + " - " + UpperCase(FileNamePart(name)) + "  ";
}

std::string OutputFileCaption(const EditionRules& rules, const TInputData& in) {
    return std::string(rules.CaptionsSayFileName ? "Change output file name - [" : "Change output file - [") +
           in.OutputName + "]";
}

std::string ClimateFileCaption(const EditionRules& rules, const TInputData& in) {
    return std::string(rules.CaptionsSayFileName ? "Change climate file name - ["
                                                 : "Change climate file - [") +
           in.ClimateFileName + "]";
}

std::optional<std::string> ChooseFileFollowingFolder(UserPrompts& prompts, ProgramState& state,
                                                     const FileDialogOptions& options) {
    auto chosen = prompts.ChooseFile(options);
    if (!chosen) return chosen;
    *chosen = PathInFolder(state.OutputFolder, *chosen);
    state.InputFolder = state.OutputFolder = FolderOf(*chosen);
    return chosen;
}

bool OpenDataFileAt(Session& s, const std::string& path, UserPrompts& prompts) {
    s.State.RestartPending = true;
    if (s.Rules.SetDefaultsBeforeOpen) SetDefaults(s.Input, s.State, s.Rules);
    const ReadResult read = ReadInputDataFile(s.Input, s.State, s.Rules, path, prompts);
    const bool ok = read == ReadResult::Read;
    if (!ok) {
        // A refused or unreadable file leaves the default data set under no name: a later Save
        // asks for a name, so the refused file is never overwritten by what was not read.
        if (read == ReadResult::NotOpened)
            prompts.Show(MsgKind::Warning, "The data file " + path + " could not be opened.", MsgButtons::Ok);
        SetDefaults(s.Input, s.State, s.Rules);
    }
    ResetSimulationClock(s.Input, s.State);
    s.State.DataSaved = true;
    s.State.CurrentFileName = ok ? path : UntitledName;
    return ok;
}

std::string OutputNameFromPath(const std::string& path) {
    const std::string name = UpperCase(FileNamePart(path));
    return name.substr(0, name.find('.'));
}

bool ChangeOutputName(Session& s, UserPrompts& prompts) {
    FileDialogOptions o;
    o.Save = true;
    o.Filters = {{"Output file (.MOI, .TEM, .GIA)", "*.moi"}};
    o.FileName = s.Input.OutputName;
    o.OverwritePrompt = true;
    const auto chosen = ChooseFileFollowingFolder(prompts, s.State, o);
    if (!chosen) return false;
    s.Input.OutputName = OutputNameFromPath(*chosen);
    return true;
}

void DataFileCommands::SetCurrentFileName(const std::string& name) {
    m_s.State.CurrentFileName = name;
    m_views.ShowState();
}

bool DataFileCommands::Write(const std::string& path) {
    const SaveResult saved = WriteInputDataFile(m_s.Input, m_s.Rules, path);
    if (saved.Saved) return true;
    m_prompts.Show(MsgKind::Warning,
                   "The data file " + path + " could not be written (" + saved.Reason +
                       "). The data set has not been saved.",
                   MsgButtons::Ok);
    return false;
}

void DataFileCommands::Save() {
    const std::string& name = m_s.State.CurrentFileName;
    if (name.empty() || name == UntitledName) {
        SaveAs();
        return;
    }
    if (Write(name))
        m_s.State.DataSaved = true;
    else
        m_s.State.SaveCompleted = false;
}

void DataFileCommands::SaveAs() {
    m_s.State.SaveCompleted = true;
    const auto chosen = ChooseFileFollowingFolder(m_prompts, m_s.State, SaveDataFileDialog(m_saveDialogName));
    if (!chosen) {
        m_s.State.SaveCompleted = false;
        return;
    }
    m_saveDialogName = FileNamePart(*chosen);
    if (!Write(*chosen)) {
        m_s.State.SaveCompleted = false;
        return;
    }
    m_s.State.DataSaved = true;
    SetCurrentFileName(*chosen);
}

// The save question before unsaved data is replaced or abandoned: Yes saves (and goes on only
// if the save was completed), No goes on, Cancel or the close box stops.
bool DataFileCommands::AskToSave(const std::string& question) {
    if (m_s.State.DataSaved) return true;
    switch (m_prompts.Show(MsgKind::Information, question, MsgButtons::YesNoCancel)) {
    case Answer::Yes:
        m_s.State.SaveCompleted = true;
        Save();
        return m_s.State.SaveCompleted;
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool DataFileCommands::SaveFirstIfWanted() {
    return AskToSave("Save current data?");
}

void DataFileCommands::ResetViews() {
    m_views.ResetViews();
    m_s.State.RestartPending = true;
    m_views.ShowState();
}

void DataFileCommands::New() {
    if (!SaveFirstIfWanted()) return;
    m_views.HideViewers();
    ResetViews();
    SetDefaults(m_s.Input, m_s.State, m_s.Rules);
    ResetSimulationClock(m_s.Input, m_s.State);
    SetCurrentFileName(UntitledName);
}

void DataFileCommands::Open() {
    if (!SaveFirstIfWanted()) return;
    FileDialogOptions o = OpenDataFileDialog(); // its name box starts empty every time
    const auto chosen = ChooseFileFollowingFolder(m_prompts, m_s.State, o);
    if (!chosen) return;
    ResetViews();
    m_views.HideViewers();
    OpenDataFileAt(m_s, *chosen, m_prompts);
    m_views.ShowState();
}

bool DataFileCommands::CloseQuery() {
    return AskToSave("Do you wish to save " + UpperCase(FileNamePart(m_s.State.CurrentFileName)) + "?");
}
