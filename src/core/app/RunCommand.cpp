#include "core/app/RunCommand.h"

#include <cctype>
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
                const CaseFileSet& files) {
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
    CheckOutputFiles(s, files, prompts);
    return !state.RunInputError;
}

std::vector<CaseFile> CaseInputs(const Session& s, const std::vector<CaseFile>& extra) {
    std::vector<CaseFile> inputs = {{"the data file", s.State.CurrentFileName}};
    if (const auto climate = FindClimateFile(LocateClimateFile(s.Rules, s.State, s.Input.ClimateFileName)))
        inputs.push_back({"the climate file", *climate});
    if (const auto materials = FindFile(s.State.ProgramDirectory, MaterialListFileName))
        inputs.push_back({"the material list", *materials});
    inputs.insert(inputs.end(), extra.begin(), extra.end());
    return inputs;
}

std::vector<CaseFile> CaseOutputs(const Session& s, const std::vector<CaseFile>& extra) {
    std::vector<CaseFile> outputs;
    for (const std::string& name : OutputFileNames(s.Input.OutputName))
        outputs.push_back({"the output file", s.State.OutputFolder + name});
    outputs.insert(outputs.end(), extra.begin(), extra.end());
    return outputs;
}

bool IsOneOf(const std::string& path, const std::vector<CaseFile>& files) {
    for (const CaseFile& f : files)
        if (SameTarget(path, f.Path)) return true;
    return false;
}

void CheckOutputFiles(Session& s, const CaseFileSet& files, UserPrompts& prompts) {
    const std::vector<CaseFile> inputs = CaseInputs(s, files.ExtraInputs);
    const std::vector<CaseFile> outputs = CaseOutputs(s, files.ExtraOutputs);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const CaseFile& out = outputs[i];
        // The six files take their names from the output name; the others are named as such.
        const char* const advice = i < std::size_t(OutputFileCount) ? ". Please choose another output name."
                                                                    : ". Please choose another name.";
        const auto refuse = [&](const std::string& what) {
            std::string text = out.Role + " " + out.Path + " is " + what + advice;
            text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
            prompts.Show(MsgKind::Information, text, MsgButtons::Ok);
            s.State.RunInputError = true;
        };
        for (const CaseFile& in : inputs)
            if (SameTarget(out.Path, in.Path)) refuse(in.Role + " " + in.Path + ": a run would overwrite it");
        for (std::size_t j = 0; j < i; ++j)
            if (SameTarget(out.Path, outputs[j].Path))
                refuse("also " + outputs[j].Role + " " + outputs[j].Path +
                       ": a run would write both into one file");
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
