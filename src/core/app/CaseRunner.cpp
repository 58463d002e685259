#include "core/app/CaseRunner.h"

#include <filesystem>
#include <system_error>

#include "core/app/FileCommands.h"
#include "core/app/RunCommand.h"
#include "core/model/Defaults.h"

bool OpenCase(Session& s, const std::string& path, UserPrompts& prompts) {
    std::error_code ec; // the open dialog offers existing files only
    if (!std::filesystem::is_regular_file(path, ec)) {
        prompts.Show(MsgKind::Warning, "The data file " + path + " could not be opened.", MsgButtons::Ok);
        return false;
    }
    // The start-up's defaults: the classic edition's Open keeps what a short file leaves out.
    SetDefaults(s.Input, s.State, s.Rules);
    return OpenDataFileAt(s, path, prompts);
}

RunOutcome RunPreparedCase(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHost& host,
                           const CaseViews& views) {
    files.Assign(s.State.WorkingFolder, s.Input.OutputName);
    if (views.BeforeRun) views.BeforeRun();
    RunOutcome outcome = host(files);
    if (views.AfterRun) views.AfterRun();
    files.Close();
    // Buffered lines are written out on closing; a full disk often shows only here.
    if (outcome != RunOutcome::OutputFilesFailed && files.WriteFailed()) {
        prompts.Show(MsgKind::Warning, OutputWriteFailedMessage(*files.WriteFailure()), MsgButtons::Ok);
        outcome = RunOutcome::OutputFilesFailed;
    }
    return outcome;
}

std::optional<RunOutcome> RunCase(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHost& host,
                                  const CaseViews& views) {
    if (!PrepareRun(s, prompts, views.ClimateStatus)) return std::nullopt;
    return RunPreparedCase(s, files, prompts, host, views);
}

RunOutcome RunDirectly(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHooks& hooks) {
    s.Run.StopRequested = false;
    s.Run.RunActive = true;
    return RunSimulation(s, files, prompts, hooks);
}
