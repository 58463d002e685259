#pragma once
// The climate acting on the construction at the climate time. The series is a step function:
// a record's values hold from its own time to the next record's time.
#include <cstdint>
#include <string>

struct EditionRules;
struct TClimateData;
struct TInputData;
struct TSolverState;
class UserPrompts;

constexpr double ClimateYear = 31536000.0; // [s] 365 days, the length of the annual cycle

// Sets the boundary values and the air nodes (0 and CellCount + 1) of the temperature and
// vapour-content profiles from climate record k (1..Count). With a fixed moisture supply the
// indoor vapour content is vout + MoistureSupply, limited to saturation at Tin when
// `saturationLimit` is set.
void ApplyClimateRecord(const TClimateData& c, const TInputData& in, const EditionRules& rules,
                        TSolverState& sv, int k, bool saturationLimit);

// Called once per time step: wraps the climate time at the end of the year (annual cycle),
// moves sv.ClimatePointer forward to the record whose closed interval holds `climateTime` and
// applies it. False when the pointer has moved beyond the last record: the climate data ran
// out and the previous values stay; the caller reports it. Allocates nothing.
bool TryClimateLookup(const TClimateData& c, const TInputData& in, const EditionRules& rules,
                      TSolverState& sv, double& climateTime);

// "Climate data error, Climate pointer" + pointer + "!"
std::string ClimatePointerMessage(std::int32_t pointer);

// TryClimateLookup that shows ClimatePointerMessage (information, OK) when the data ran out.
void ClimateLookup(const TClimateData& c, const TInputData& in, const EditionRules& rules, TSolverState& sv,
                   double& climateTime, UserPrompts& prompts);
