#include "core/app/RunCommand.h"

#include <optional>
#include <utility>

#include "core/climate/ClimateFile.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/OutputFiles.h"
#include "core/model/Defaults.h"
#include "core/model/RunChecks.h"
#include "core/session/FileNames.h"

namespace {
// A clock this far past the start time has been advanced by a run.
constexpr double ClockTolerance = 1e-5; // [s]
} // namespace

bool PrepareRun(Session& s, UserPrompts& prompts, const std::function<void(bool visible)>& climateStatus,
                const std::optional<std::string>& outputFolder) {
    ProgramState& state = s.State;
    const TInputData& in = s.Input;
    if (state.SimulationTime >= in.Stoptime) {
        if (prompts.Show(MsgKind::Confirmation, SimulationFinishedQuestion, MsgButtons::YesCancel) !=
            Answer::Yes)
            return false;
        state.RestartPending = true;
    } else if (state.SimulationTime > in.Starttime + ClockTolerance && state.InputChangedSinceRun) {
        if (prompts.Show(MsgKind::Confirmation, InputChangedQuestion, MsgButtons::YesNo) == Answer::Yes)
            state.RestartPending = true;
    }
    state.InputChangedSinceRun = false;
    state.RunInputError = false;

    if (climateStatus) climateStatus(true);
    LoadClimateFile(LocateClimateFile(s.Rules, s.State, s.Input.ClimateFileName), s.Climate, s.State,
                    prompts);
    if (climateStatus) climateStatus(false);

    if (state.RunInputError) return false;
    CheckRunInput(s.Input, s.Climate, s.State, s.Rules, prompts);
    CheckOutputFiles(s, outputFolder.value_or(s.State.WorkingFolder), prompts);
    return !state.RunInputError;
}

void CheckOutputFiles(Session& s, const std::string& outputFolder, UserPrompts& prompts) {
    const std::optional<std::string> climate =
        FindClimateFile(LocateClimateFile(s.Rules, s.State, s.Input.ClimateFileName));
    const std::optional<std::string> materials = FindFile(s.State.ProgramDirectory, MaterialListFileName);
    const std::pair<std::string, std::optional<std::string>> inputs[] = {
        {"the data file", s.State.CurrentFileName},
        {"the climate file", climate},
        {"the material list", materials},
    };
    for (const std::string& name : OutputFileNames(s.Input.OutputName)) {
        const std::string output = outputFolder + name;
        for (const auto& [role, path] : inputs) {
            if (!path || !SameFile(output, *path)) continue;
            prompts.Show(MsgKind::Information,
                         "The output file " + output + " is " + role + " " + *path +
                             ": a run would overwrite it. Please choose another output name.",
                         MsgButtons::Ok);
            s.State.RunInputError = true;
        }
    }
}

bool ResetCalculation(Session& s, UserPrompts& prompts) {
    if (prompts.Show(MsgKind::Confirmation, ResetCalculationQuestion, MsgButtons::YesNo) != Answer::Yes)
        return false;
    ResetSimulationClock(s.Input, s.State);
    s.State.RestartPending = true;
    return true;
}

std::array<std::string, 6> OutputFileNames(const std::string& outputName) {
    std::array<std::string, 6> names;
    int i = 0;
    for (OutputKind kind : {OutputKind::MOI, OutputKind::TE2, OutputKind::RH, OutputKind::TEM,
                            OutputKind::GIA, OutputKind::BND})
        names[i++] = outputName + OutputExtension(kind);
    return names;
}
