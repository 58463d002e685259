#pragma once
// Conductances of the surface films, the half cells and the links between neighbouring nodes,
// with the air flow through the construction taken in by the exponential scheme (the exact
// steady solution of conduction with through-flow in a plane element), so the discretisation
// stays stable from pure conduction to strong through-flow. Also the temperatures and vapour
// contents at the cell faces and the two surfaces.
#include "core/engine/SolverState.h"
#include "core/model/InputData.h"

// Heat conductance [W/(m2 K)] of a plane element of thickness d [m] and conductivity lambda
// [W/(m K)] with the air heat flow a [W/(m2 K)] passing through it.
double ElementHeatConductance(double d, double lambda, double a);

// Air flow, heat and vapour conductances, heat links with the two radiation shares, and vapour
// links, in that order, from the current pressure difference, the film properties of `in` and
// the cell properties.
void UpdateConductances(const TInputData& in, TSolverState& st);

// Face values for cell k (1..N; other indices are taken as the nearest cell). LeftFace(1) is
// the outdoor surface, RightFace(N) the indoor surface. The upwind node carries the extra
// weight of the air flow.
double LeftFaceTemperature(const TSolverState& st, int k);    // [C]
double RightFaceTemperature(const TSolverState& st, int k);   // [C]
double LeftFaceVapourContent(const TSolverState& st, int k);  // [kg/m3]
double RightFaceVapourContent(const TSolverState& st, int k); // [kg/m3]
