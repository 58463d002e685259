#pragma once
// The implicit time integration of the transport model: TR-BDF2, a one-step method of second
// order (a trapezoidal stage, then a BDF2 stage) that damps stiff components fully. Being a
// one-step method it starts every step afresh, so the jumps of the climate from record to
// record (a step function) cost it no order, and a step needs no history. Its steps are
// bounded by the climate records (a step never spans two), the print times, the stop time and
// an hour, not by a stability limit. The run loop calls these in place of the explicit step and
// its limits; everything around the step stays the same.
//
// Moisture contents stay >= 0 without clipping: a step that would leave a cell below 0 is
// taken again by backward Euler, whose solution is never negative (a cell whose vapour content
// is the lowest of all receives vapour from every neighbour). Only a remainder within the Newton
// tolerance is set to 0, and booked in ClippedMoisture.
struct ProgramState;
struct TClimateData;
struct TInputData;
struct TSolverState;
struct EditionRules;

// A fresh start: no history and empty books. The first step is the explicit stable step that
// UpdateCoefficients left in st.TimeStep, as in the explicit run (so a print-out due at the
// start means the same), within the bounds of ImplicitTimeStep.
void StartImplicitRun(const TClimateData& c, const TInputData& in, TSolverState& st,
                      const ProgramState& state);

// The next step [s]: up to the first climate record time after the climate time (also the end
// of the year with the annual cycle), the next print time or the stop time, whichever comes
// first, and at most an hour.
double ImplicitTimeStep(const TClimateData& c, const TInputData& in, const TSolverState& st,
                        const ProgramState& state);

// Advances the cells by st.TimeStep with the current boundary values and conductances, in
// pieces of at most the step cap when one is set. A piece whose Newton iteration does not
// converge is halved down to a floor; below it the step fails: false, with the profiles as
// they were before the failing piece.
bool ImplicitStep(const EditionRules& rules, TSolverState& st);
