#pragma once
// The default data set that start-up, New and Open begin from.

#include "core/session/EditionRules.h"

struct ProgramState;

inline constexpr const char* DefaultOutputName = "DEFAULT";
inline constexpr const char* DefaultClimateFileName = "CANADA.CLI";
struct TInputData;

// Loads the default data set of the edition into `in` and marks the next run as a fresh start. Leaves the
// program directory, the current file name, DataSaved, InputChangedSinceRun, the simulation clock and
// UseFixedMoistureSupply alone. In keltra it also disables "Show chart"; the classic edition keeps it
// enabled.
void SetDefaults(TInputData& in, ProgramState& state, const EditionRules& rules);

// The layer, film and sun absorption defaults of keltra (every one of the 20 layer slots alike).
void LoadKeltraDefaultValues(TInputData& in);

// The main program's rules.
EditionRules KeltraRules();

// Sets the simulation clock back to the start time, as New, Open and "Reset calculation" do:
// SimulationTime := Starttime, ClimateTime := Starttime + 1e-30 [s].
void ResetSimulationClock(const TInputData& in, ProgramState& state);
