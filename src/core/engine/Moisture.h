#pragma once
// Material and moisture functions: saturation vapour content of air and the two-piece sorption
// curve that turns a moisture content into a relative humidity.
#include "core/app/EditionRules.h"
#include "core/engine/SolverState.h"
#include "core/model/InputData.h"

constexpr double WaterVapourGasConstant = 461.4;   // [J/(kg K)]
constexpr double KelvinOffset = 273.2;             // [K]
constexpr double LatentHeatOfVaporisation = 2.5e6; // [J/kg]
constexpr double AirHeatCapacityPerVolume = 1290;  // [J/(m3 K)]
constexpr double SaturationOutOfRange = -9999.99;  // marker, not a vapour content

// Saturation vapour content of air [kg/m3] at T [C]. Two-branch: water above -1e-7 C, ice
// down to -148.6 C (where its formula ends), the marker below. Polynomial: one curve for all T.
double SaturationVapourContent(SaturationCurve curve, double T);

// Relative humidity [-] (0..1) of cell k (1..CellCount) at moisture content w [kg/m3].
double RelativeHumidity(const TSolverState& st, int k, double w);

// Relative humidity [-] of layer j (1..NumLayers), from the sorption curve of its last cell.
double LayerRelativeHumidity(const TInputData& in, const TSolverState& st, int j, double w);
