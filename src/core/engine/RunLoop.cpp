#include "core/engine/RunLoop.h"

#include <cmath>
#include <cstdint>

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

// One run of the loop: the parts of the session it works on, and how it is ending.
class LoopRun {
public:
    LoopRun(Session& s, OutputFiles& files, UserPrompts& prompts, const RunViews& views)
        : m_s(s), m_st(s.Solver), m_in(s.Input), m_rules(s.Rules), m_state(s.State), m_files(files),
          m_prompts(prompts), m_views(views) {}

    // The initial state and the files' headings; the run starts with the solver chosen.
    void FreshStart();
    // Passes until Stoptime or a stop, then the final print-out; returns how the run ended.
    RunOutcome ToStopTime();

private:
    Session& m_s;
    TSolverState& m_st;
    const TInputData& m_in;
    const EditionRules& m_rules;
    ProgramState& m_state;
    OutputFiles& m_files;
    UserPrompts& m_prompts;
    const RunViews& m_views;
    RunOutcomeRecorder m_outcome;
    bool m_implicit = false; // the solver the run started with; a continued run keeps it

    // One pass's time step: integrals, climate lookup, coefficients, the max-RH monitor and the
    // transport step. False when the run ends as unstable, without the step.
    bool Step();
    // The print-out when it is due. False when the cells are no longer finite.
    bool PrintOutIfDue();
    // The length of the next step, and the clocks advanced by it. False when it is not usable.
    bool AdvanceClocks();
    // Writes a print-out and tells the views.
    void PrintOut();
    // After writing: the first failure is shown once and stops the run after its step.
    void CheckWrites();
    // A step that is not a positive number would never reach Stoptime, and values that are no
    // longer finite would fill the output files: either ends the run at once.
    void ReportUnstable();
};

void LoopRun::FreshStart() {
    WriteTitleLines(m_files);
    InitialiseSolver(m_in, m_s.Climate, m_rules, m_st, m_state);
    WriteTE2Header(m_st, m_files);
    ResetIntegrals(m_st);
    UpdateCoefficients(m_rules, m_in, m_st);
    m_st.RunSolver = m_state.Solver;
    if (m_st.RunSolver == SolverKind::Implicit) StartImplicitRun(m_s.Climate, m_in, m_st, m_state);
    m_st.StepCount = 0;
    m_views.FreshStart();
    m_s.MaxRH.MaxRH = 0;
    // The first print-out is due at the later of the print start and the run start.
    m_st.NextPrintTime = float(m_in.Startprinttime);
    if (m_in.Starttime > m_in.Startprinttime) m_st.NextPrintTime = float(m_in.Starttime);
    m_st.PrintCount = 0;
    m_state.RestartPending = false;
    CheckWrites();
}

RunOutcome LoopRun::ToStopTime() {
    m_implicit = m_st.RunSolver == SolverKind::Implicit;
    RefreshStoredLimitTemperature(m_rules, m_st);
    m_views.ShowProgress();
    do {
        if (!Step() || !PrintOutIfDue() || !AdvanceClocks()) break;
    } while (!m_s.Run.StopRequested && m_state.SimulationTime < m_in.Stoptime);

    if (!m_outcome.Noted(RunOutcome::CalculationUnstable) && !CellsAreFinite(m_st)) ReportUnstable();
    RefreshStoredLimitTemperature(m_rules, m_st);
    m_views.ShowProgress();
    if (m_rules.FinalPrintOut && !m_outcome.Noted(RunOutcome::CalculationUnstable)) {
        PrintOut();
        CheckWrites();
    }
    m_s.Run.RunActive = false;
    // A stop from outside the loop (the Stop button) is seen here.
    if (m_s.Run.StopRequested && m_state.SimulationTime < m_in.Stoptime)
        m_outcome.Note(RunOutcome::StoppedByUser);
    return m_outcome.Outcome();
}

bool LoopRun::Step() {
    TSolverState& st = m_st;
    // The implicit step integrates over its span (below), but for the first step of a fresh
    // start: the explicit's own, integrated as the explicit run does.
    const bool spanIntegrals = m_implicit && st.StepCount != 0;
    if (!spanIntegrals) AccumulateIntegrals(m_rules, m_in, st);
    if (!TryClimateLookup(m_s.Climate, m_in, m_rules, st, m_state.ClimateTime)) {
        m_outcome.Note(RunOutcome::ClimateDataRanOut);
        if (m_views.ClimateDataRanOut)
            m_views.ClimateDataRanOut(st.ClimatePointer, m_state.SimulationTime);
        else
            m_prompts.Show(MsgKind::Information, ClimatePointerMessage(st.ClimatePointer), MsgButtons::Ok);
    }
    if (std::fabs(st.PressureDifference - st.PreviousPressureDifference) > PressureChange ||
        (m_rules.UpdateEvery10Steps && st.StepCount % UpdateInterval == 0)) {
        // The implicit step needs no stability limits, and its step is not theirs.
        if (m_implicit)
            UpdateConductances(m_in, st);
        else
            UpdateCoefficients(m_rules, m_in, st);
    }
    if (!TimeStepIsUsable(st.TimeStep)) [[unlikely]] {
        ReportUnstable();
        return false;
    }
    if (!m_implicit && 4 * st.TimeStep > m_in.Printinterval) {
        m_prompts.Show(MsgKind::Information, PrintIntervalTooShortMessage, MsgButtons::Ok);
        m_s.Run.StopRequested = true;
        m_outcome.Note(RunOutcome::PrintIntervalTooShort);
    }
    st.PreviousPressureDifference = st.PressureDifference;

    const bool stopping = m_s.Run.StopRequested;
    // The implicit run watches the profiles each step reaches (its steps are long), and the
    // initial ones.
    if ((!m_implicit || st.StepCount == 0) && MonitorCells(st, m_rules, m_state, m_s.MaxRH, m_s.Run))
        m_views.MaxRHRaised();
    if (m_implicit) {
        // An implicit step may span a whole climate record: its integrals take the climate of
        // the step and the profiles at both of its ends (the trapezoidal rule).
        if (spanIntegrals) AccumulateIntegrals(m_rules, m_in, st, st.TimeStep / 2);
        if (!ImplicitStep(m_rules, st)) [[unlikely]] {
            ReportUnstable();
            return false;
        }
        if (spanIntegrals) AccumulateIntegrals(m_rules, m_in, st, st.TimeStep / 2);
        if (MonitorCells(st, m_rules, m_state, m_s.MaxRH, m_s.Run)) m_views.MaxRHRaised();
    } else {
        MoistureStep(m_rules, st);
        HeatStep(st);
    }
    // Only the monitor stops the run during the step.
    if (m_s.Run.StopRequested && !stopping) m_outcome.Note(RunOutcome::StoppedAtRH100);

    if (st.StepCount % MessageInterval == 0) {
        if (!CellsAreFinite(st)) [[unlikely]] {
            ReportUnstable();
            return false;
        }
        RefreshStoredLimitTemperature(m_rules, st);
        m_views.LetMessagesThrough();
    }
    // Wraps like the 32-bit counter it is instead of overflowing.
    st.StepCount = std::int32_t(std::uint32_t(st.StepCount) + 1u);
    return true;
}

bool LoopRun::PrintOutIfDue() {
    if (m_st.NextPrintTime > m_state.SimulationTime) return true;
    if (!CellsAreFinite(m_st)) [[unlikely]] {
        ReportUnstable();
        return false;
    }
    m_st.NextPrintTime = float(m_st.NextPrintTime + m_in.Printinterval);
    PrintOut();
    CheckWrites();
    m_views.LetMessagesThrough();
    ResetIntegrals(m_st);
    return true;
}

bool LoopRun::AdvanceClocks() {
    TSolverState& st = m_st;
    // Shorten the step so the print-out lands on the print time; the clocks advance by the step
    // of the next pass. The implicit step reaches the next climate record, print time or stop
    // time.
    if (m_implicit) {
        st.TimeStep = ImplicitTimeStep(m_s.Climate, m_in, st, m_state);
    } else if (m_state.SimulationTime + st.TimeStep > st.NextPrintTime) {
        st.TimeStep = st.NextPrintTime - m_state.SimulationTime;
    } else {
        st.TimeStep = st.HeatStepLimit < st.MoistureStepLimit ? st.HeatStepLimit : st.MoistureStepLimit;
        // A stable step below the floor is a clock that in practice no longer advances.
        if (st.TimeStep < MinStableTimeStep) [[unlikely]] {
            ReportUnstable();
            return false;
        }
    }
    if (!TimeStepIsUsable(st.TimeStep)) [[unlikely]] {
        ReportUnstable();
        return false;
    }
    m_state.ClimateTime += st.TimeStep;
    m_state.SimulationTime += st.TimeStep;
    return true;
}

void LoopRun::PrintOut() {
    if (WritePrintOut(m_in, m_rules, m_st, m_state.SimulationTime, m_files)) m_views.PrintedOut();
}

void LoopRun::CheckWrites() {
    if (m_outcome.Noted(RunOutcome::OutputFilesFailed) || !m_files.WriteFailed()) return;
    m_outcome.Note(RunOutcome::OutputFilesFailed);
    m_s.Run.StopRequested = true;
    const auto failure = *m_files.WriteFailure();
    m_prompts.Show(MsgKind::Warning, OutputWriteFailedMessage(failure.Path, failure.Reason), MsgButtons::Ok);
}

void LoopRun::ReportUnstable() {
    m_outcome.Note(RunOutcome::CalculationUnstable);
    m_prompts.Show(MsgKind::Warning,
                   UnstableCalculationMessage(m_state.SimulationTime, LocateInstability(m_rules, m_st)),
                   MsgButtons::Ok);
}

} // namespace

std::string OutputWriteFailedMessage(const std::string& path, const std::string& reason) {
    return "Output file " + path + " could not be written: " + reason + ". The run has stopped.";
}

RunOutcome RunSimulation(Session& s, OutputFiles& files, UserPrompts& prompts, const RunViews& views) {
    const bool fresh = s.State.RestartPending;
    if (!OpenOutputFiles(fresh, files, prompts)) {
        s.Run.RunActive = false;
        return RunOutcome::OutputFilesFailed;
    }
    LoopRun run(s, files, prompts, views);
    if (fresh) run.FreshStart();
    const RunOutcome outcome = run.ToStopTime();
    if (outcome == RunOutcome::StoppedAtRH100) views.StoppedAtRH100();
    return outcome;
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
