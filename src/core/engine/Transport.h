#pragma once
// The explicit (forward Euler) transport step of heat and moisture and its stability limits.
// Per step the run loop calls MonitorCells (cell vapour contents), MoistureStep, HeatStep in
// this order: the heat step uses the latent heat of the same step, the moisture step the
// temperatures from before the heat step.
#include "core/engine/SolverState.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"

// The conductance update, both stability limits and the time step (the smaller limit).
// Called at a fresh start and when the run loop schedules it, never every step: it holds all
// the exponentials of the model.
void UpdateCoefficients(const EditionRules& rules, const TInputData& in, TSolverState& st);

// Stable time step [s] of the explicit heat balance, times 0.99. The latent term moves heat
// with the vapour flows that a temperature change drives.
double HeatStepLimit(const EditionRules& rules, const TSolverState& st);

// Stable time step [s] of the explicit moisture balance, times 0.99, over both branches of
// the sorption curves. The saturation vapour content is taken at the highest cell temperature
// (the smallest vapour capacity), or in the classic edition at the stored temperature.
double MoistureStepLimit(const EditionRules& rules, const TSolverState& st);

// The cell whose stability limit is not a positive number (the first such), else the cell with
// the smallest limit: the cell to name when the time step has become unusable.
int StepLimitingCell(const EditionRules& rules, const TSolverState& st);

// Vapour flows G, latent heat and the new moisture contents (never below 0).
void MoistureStep(const EditionRules& rules, TSolverState& st);

// Heat flows Q with latent heat and absorbed radiation, and the new cell temperatures.
void HeatStep(TSolverState& st);
