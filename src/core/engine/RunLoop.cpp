#include "core/engine/RunLoop.h"

#include <cmath>

#include "core/engine/ClimateLookup.h"
#include "core/engine/Conductances.h"
#include "core/engine/ImplicitSolver.h"
#include "core/engine/MaxRHMonitor.h"
#include "core/engine/Mesh.h"
#include "core/engine/StepGuard.h"
#include "core/engine/Transport.h"
#include "core/text/NumberText.h"

namespace {

constexpr double PressureChange = 1e-6;        // [Pa] a change that calls for new coefficients
constexpr std::int32_t UpdateInterval = 10;    // steps between coefficient updates
constexpr std::int32_t MessageInterval = 1000; // steps between letting messages through

// Opens the files for a fresh start or a continuation; on failure tells the user which file.
bool OpenOutputFiles(bool fresh, OutputFiles& files, UserPrompts& prompts) {
    const auto failed = fresh ? files.Create() : files.OpenForAppend();
    if (!failed) return true;
    const std::string text = "Output file " + failed->Path +
                             (fresh ? " cannot be created: " : " cannot be opened for appending: ") +
                             failed->Reason + ". The run does not start.";
    prompts.Show(MsgKind::Warning, text, MsgButtons::Ok);
    return false;
}

void FreshStart(Session& s, OutputFiles& files, const RunHooks& hooks) {
    TSolverState& st = s.Solver;
    const TInputData& in = s.Input;
    WriteTitleLines(files);
    InitialiseSolver(in, s.Climate, s.Rules, st, s.State);
    WriteTE2Header(st, files);
    ResetIntegrals(st);
    UpdateCoefficients(s.Rules, in, st);
    st.RunSolver = s.State.Solver;
    if (st.RunSolver == SolverKind::Implicit) StartImplicitRun(s.Climate, in, st, s.State);
    st.StepCount = 0;
    hooks.FreshStart();
    s.MaxRH.MaxRH = 0;
    // The first print-out is due at the later of the print start and the run start.
    st.NextPrintTime = float(in.Startprinttime);
    if (in.Starttime > in.Startprinttime) st.NextPrintTime = float(in.Starttime);
    st.PrintCount = 0;
    s.State.RestartPending = false;
}

// After writing: the first failure is shown once and stops the run after its step.
void CheckWrites(const OutputFiles& files, UserPrompts& prompts, RunFlags& run, bool& failed) {
    if (failed || !files.WriteFailed()) return;
    failed = true;
    run.StopRequested = true;
    const auto failure = *files.WriteFailure();
    prompts.Show(MsgKind::Warning, OutputWriteFailedMessage(failure.Path, failure.Reason), MsgButtons::Ok);
}

} // namespace

std::string OutputWriteFailedMessage(const std::string& path, const std::string& reason) {
    return "Output file " + path + " could not be written: " + reason + ". The run has stopped.";
}

RunOutcome RunSimulation(Session& s, OutputFiles& files, UserPrompts& prompts, const RunHooks& hooks) {
    TSolverState& st = s.Solver;
    const TInputData& in = s.Input;
    const EditionRules& rules = s.Rules;
    ProgramState& state = s.State;

    const bool fresh = state.RestartPending;
    if (!OpenOutputFiles(fresh, files, prompts)) {
        s.Run.RunActive = false;
        return RunOutcome::OutputFilesFailed;
    }
    bool writeFailed = false;
    if (fresh) {
        FreshStart(s, files, hooks);
        CheckWrites(files, prompts, s.Run, writeFailed);
    }

    // Why the loop stopped itself; a stop from outside (the Stop button) is seen at the end.
    RunOutcome stop = RunOutcome::Completed;
    bool climateRanOut = false;
    // A step that is not a positive number would never reach Stoptime, and values that are no
    // longer finite would fill the output files: either ends the run at once, without the step.
    bool unstable = false;
    const auto reportUnstable = [&] {
        unstable = true;
        prompts.Show(MsgKind::Warning,
                     UnstableCalculationMessage(state.SimulationTime, LocateInstability(rules, st)),
                     MsgButtons::Ok);
    };

    // The solver the run started with; a continued run keeps it.
    const bool implicit = st.RunSolver == SolverKind::Implicit;

    RefreshStoredLimitTemperature(rules, st);
    hooks.ShowProgress();

    do {
        // The implicit step integrates over its span (below), but for the first step of a
        // fresh start: the explicit's own, integrated as the explicit run does.
        const bool spanIntegrals = implicit && st.StepCount != 0;
        if (!spanIntegrals) AccumulateIntegrals(rules, in, st);
        if (!TryClimateLookup(s.Climate, in, rules, st, state.ClimateTime)) {
            climateRanOut = true;
            if (hooks.ClimateDataRanOut)
                hooks.ClimateDataRanOut(st.ClimatePointer, state.SimulationTime);
            else
                prompts.Show(MsgKind::Information, ClimatePointerMessage(st.ClimatePointer), MsgButtons::Ok);
        }
        if (std::fabs(st.PressureDifference - st.PreviousPressureDifference) > PressureChange ||
            (rules.UpdateEvery10Steps && st.StepCount % UpdateInterval == 0)) {
            // The implicit step needs no stability limits, and its step is not theirs.
            if (implicit)
                UpdateConductances(in, st);
            else
                UpdateCoefficients(rules, in, st);
        }
        if (!TimeStepIsUsable(st.TimeStep)) [[unlikely]] {
            reportUnstable();
            break;
        }
        if (!implicit && 4 * st.TimeStep > in.Printinterval) {
            prompts.Show(MsgKind::Information, PrintIntervalTooShortMessage, MsgButtons::Ok);
            s.Run.StopRequested = true;
            if (stop == RunOutcome::Completed) stop = RunOutcome::PrintIntervalTooShort;
        }
        st.PreviousPressureDifference = st.PressureDifference;

        const bool stopping = s.Run.StopRequested;
        // The implicit run watches the profiles each step reaches (its steps are long), and the
        // initial ones.
        if ((!implicit || st.StepCount == 0) && MonitorCells(st, rules, state, s.MaxRH, s.Run))
            hooks.MaxRHRaised();
        if (implicit) {
            // An implicit step may span a whole climate record: its integrals take the climate
            // of the step and the profiles at both of its ends (the trapezoidal rule).
            if (spanIntegrals) AccumulateIntegrals(rules, in, st, st.TimeStep / 2);
            if (!ImplicitStep(rules, st)) [[unlikely]] {
                reportUnstable();
                break;
            }
            if (spanIntegrals) AccumulateIntegrals(rules, in, st, st.TimeStep / 2);
            if (MonitorCells(st, rules, state, s.MaxRH, s.Run)) hooks.MaxRHRaised();
        } else {
            MoistureStep(rules, st);
            HeatStep(st);
        }
        if (s.Run.StopRequested && !stopping) stop = RunOutcome::StoppedAtRH100;

        if (st.StepCount % MessageInterval == 0) {
            if (!CellsAreFinite(st)) [[unlikely]] {
                reportUnstable();
                break;
            }
            RefreshStoredLimitTemperature(rules, st);
            hooks.LetMessagesThrough();
        }
        // Wraps like the 32-bit counter it is instead of overflowing.
        st.StepCount = std::int32_t(std::uint32_t(st.StepCount) + 1u);

        if (st.NextPrintTime <= state.SimulationTime) {
            if (!CellsAreFinite(st)) [[unlikely]] {
                reportUnstable();
                break;
            }
            st.NextPrintTime = float(st.NextPrintTime + in.Printinterval);
            if (WritePrintOut(in, rules, st, state.SimulationTime, files)) hooks.PrintedOut();
            CheckWrites(files, prompts, s.Run, writeFailed);
            hooks.LetMessagesThrough();
            ResetIntegrals(st);
        }

        // Shorten the step so the print-out lands on the print time; the clocks advance by the
        // step of the next pass. The implicit step reaches the next climate record, print time
        // or stop time.
        if (implicit) {
            st.TimeStep = ImplicitTimeStep(s.Climate, in, st, state);
        } else if (state.SimulationTime + st.TimeStep > st.NextPrintTime) {
            st.TimeStep = st.NextPrintTime - state.SimulationTime;
        } else {
            st.TimeStep = st.HeatStepLimit < st.MoistureStepLimit ? st.HeatStepLimit : st.MoistureStepLimit;
            // A stable step below the floor is a clock that in practice no longer advances.
            if (st.TimeStep < MinStableTimeStep) [[unlikely]] {
                reportUnstable();
                break;
            }
        }
        if (!TimeStepIsUsable(st.TimeStep)) [[unlikely]] {
            reportUnstable();
            break;
        }
        state.ClimateTime += st.TimeStep;
        state.SimulationTime += st.TimeStep;
    } while (!s.Run.StopRequested && state.SimulationTime < in.Stoptime);

    if (!unstable && !CellsAreFinite(st)) reportUnstable();
    RefreshStoredLimitTemperature(rules, st);
    hooks.ShowProgress();
    if (rules.FinalPrintOut && !unstable) {
        if (WritePrintOut(in, rules, st, state.SimulationTime, files)) hooks.PrintedOut();
        CheckWrites(files, prompts, s.Run, writeFailed);
    }
    s.Run.RunActive = false;

    if (writeFailed) return RunOutcome::OutputFilesFailed;
    if (unstable) return RunOutcome::CalculationUnstable;
    if (stop == RunOutcome::PrintIntervalTooShort) return stop;
    if (climateRanOut) return RunOutcome::ClimateDataRanOut;
    if (stop == RunOutcome::StoppedAtRH100) return stop;
    if (s.Run.StopRequested && state.SimulationTime < in.Stoptime) return RunOutcome::StoppedByUser;
    return RunOutcome::Completed;
}

SolverKind SolverOfNextRun(const Session& s) {
    return s.State.RestartPending ? s.State.Solver : s.Solver.RunSolver;
}

ProgressLabelTexts ProgressTexts(const Session& s) {
    const double t = s.State.SimulationTime;
    const TInputData& in = s.Input;
    ProgressLabelTexts texts;
    const double done = 100 * (t - in.Starttime) / (in.Stoptime - in.Starttime);
    // A run whose stop time equals its start time is done as soon as it has begun.
    texts.Done = std::to_string(std::isfinite(done) ? RoundHalfEven(done) : 100) + " %";
    texts.time1 = std::to_string(static_cast<long long>(std::trunc(t / 3600 / 24))) + " days  (" +
                  std::to_string(RoundHalfEven(t / 3600)) + " h)";
    texts.Iter = std::to_string(s.Solver.StepCount);
    texts.dtstring = FormatGeneral(s.Solver.TimeStep, 7) + " s";
    return texts;
}

void RefreshStoredLimitTemperature(const EditionRules& rules, TSolverState& st) {
    if (!rules.MoistureLimitAtStoredTemperature || st.CellCount < 1) return;
    const double outdoor = LeftFaceTemperature(st, 1);
    const double indoor = RightFaceTemperature(st, st.CellCount);
    st.StoredLimitTemperature = outdoor > indoor ? outdoor : indoor;
}
