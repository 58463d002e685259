#include <gtest/gtest.h>

#include <vector>

#include "core/engine/RunOutcome.h"

// When several reasons end a run, the outcome is the first of them in one fixed order, whatever
// order they were noted in.
TEST(RunOutcomeRecorder, ThePrecedenceOfReasons) {
    using O = RunOutcome;
    const struct {
        std::vector<O> noted;
        O outcome;
    } rows[] = {
        {{}, O::Completed},
        {{O::Completed}, O::Completed},
        {{O::StoppedByUser}, O::StoppedByUser},
        {{O::StoppedByUser, O::StoppedAtRH100}, O::StoppedAtRH100},
        {{O::StoppedAtRH100, O::ClimateDataRanOut}, O::ClimateDataRanOut},
        {{O::ClimateDataRanOut, O::PrintIntervalTooShort}, O::PrintIntervalTooShort},
        {{O::PrintIntervalTooShort, O::CalculationUnstable}, O::CalculationUnstable},
        {{O::CalculationUnstable, O::OutputFilesFailed}, O::OutputFilesFailed},
        {{O::OutputFilesFailed, O::CalculationUnstable}, O::OutputFilesFailed},
        {{O::StoppedByUser, O::ClimateDataRanOut, O::StoppedByUser}, O::ClimateDataRanOut},
        {{O::StoppedByUser, O::StoppedAtRH100, O::ClimateDataRanOut, O::PrintIntervalTooShort,
          O::CalculationUnstable, O::OutputFilesFailed},
         O::OutputFilesFailed},
    };
    for (const auto& row : rows) {
        for (const bool reversed : {false, true}) {
            RunOutcomeRecorder r;
            std::vector<O> order = row.noted;
            if (reversed) order.assign(row.noted.rbegin(), row.noted.rend());
            for (const O reason : order)
                r.Note(reason);
            EXPECT_EQ(r.Outcome(), row.outcome) << "row " << &row - rows << (reversed ? " reversed" : "");
            // A reason outranked stays noted: the loop asks for it (no final print-out after an
            // unstable step, a write failure shown once).
            for (const O reason : row.noted)
                EXPECT_TRUE(r.Noted(reason));
        }
    }
    RunOutcomeRecorder none;
    EXPECT_FALSE(none.Noted(RunOutcome::CalculationUnstable));
}
