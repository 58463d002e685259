#pragma once
// How a run ended, and the one place that decides it when several reasons apply.
#include <cstdint>

// How a run ended, for the program to show and the batch tool to turn into its exit status.
enum class RunOutcome {
    Completed,             // Stoptime reached
    StoppedByUser,         // s.Run.StopRequested from outside the loop (the Stop button)
    StoppedAtRH100,        // a cell above 99.9 % RH with StopAtRH100 set
    PrintIntervalTooShort, // the print interval is shorter than four stable steps
    ClimateDataRanOut,     // a step found the climate time past the last climate record
    OutputFilesFailed,     // an output file could not be created, opened, written or closed
    CalculationUnstable,   // the solution left the physically possible range
};

// Every reason a run gives for how it ends, noted as it happens; the outcome is the first of
// them in this order: OutputFilesFailed, CalculationUnstable, PrintIntervalTooShort,
// ClimateDataRanOut, StoppedAtRH100, StoppedByUser, and Completed when none was noted.
class RunOutcomeRecorder {
public:
    void Note(RunOutcome reason) { m_noted |= Bit(reason); }
    bool Noted(RunOutcome reason) const { return (m_noted & Bit(reason)) != 0; }
    RunOutcome Outcome() const {
        for (const RunOutcome reason : Precedence)
            if (Noted(reason)) return reason;
        return RunOutcome::Completed;
    }

private:
    static constexpr RunOutcome Precedence[] = {
        RunOutcome::OutputFilesFailed, RunOutcome::CalculationUnstable, RunOutcome::PrintIntervalTooShort,
        RunOutcome::ClimateDataRanOut, RunOutcome::StoppedAtRH100,      RunOutcome::StoppedByUser};
    static std::uint8_t Bit(RunOutcome reason) { return std::uint8_t(1u << unsigned(reason)); }
    std::uint8_t m_noted = 0;
};
