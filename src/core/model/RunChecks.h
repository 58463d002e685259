#pragma once
// Checks made before a run: the input against the solver's limits and the loaded climate series.

struct EditionRules;
struct ProgramState;
struct TClimateData;
struct TInputData;
class UserPrompts;

constexpr double LatestStarttime = 31536000.0;      // [s] one year of 365 days
constexpr double AnnualLastRecordTime = 31535900.0; // [s] one year less 100 s
constexpr double AnnualFirstRecordTime = 100.0;     // [s]
constexpr double MaxPrintOuts = 100000.0;
constexpr double MinLayerLength = 1e-5; // [m] the layer table's smallest thickness
constexpr double MaxTemperature = 100;  // [C] magnitude of a physical initial temperature
// [J/(m3 K)] the smallest volumetric heat capacity taken: still air holds about 1200; less
// would shrink the stable time step until the clock stands still.
constexpr double MinCapacity = 1000;
constexpr double MaxMoistureContent = 1000; // [kg/m3] a material holds at most its volume of water
// [Pa/(m3/(m2 s))] the smallest magnitude of the air flow resistance, as the dialog takes it
constexpr double MinAirFlowResistance = 1000;

// Shows one information box for every failing check, in a fixed order, and leaves
// state.RunInputError true when any check failed (false otherwise). Changes no input. After
// the checks against the solver's limits and the climate series come the values no stable
// time step can be found for: climate values outside their physical range, and layer, film
// and air flow values that are not physical.
void CheckRunInput(const TInputData& in, const TClimateData& c, ProgramState& st, const EditionRules& rules,
                   UserPrompts& prompts);
