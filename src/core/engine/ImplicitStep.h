#pragma once
// One implicit stage of the transport: the moisture and heat balances of every cell with the
// face flows of the explicit step (exponential-scheme diffusion plus upwind convection, the
// latent heat of the vapour flow, the radiation shares) taken at the new time level,
//     w - w* - beta G(w, T) / dx = 0,    T - T* - beta Q(w, T) / C = 0,
// solved by Newton's method on the 2 x 2 block-tridiagonal system. The vapour content
// V = phi(w) vsat(T) makes it nonlinear; the sorption curve's kinks at W1 and W2 (and its cap
// phi = 1 above W2) are crossed one at a time, so Newton sees one straight piece per cell.
#include "core/engine/SolverState.h"
#include "core/session/EditionRules.h"

struct NewtonTolerance {
    int MaxIterations = 12;
    double Temperature = 1e-6;      // [K] largest update at convergence
    double MoistureAbsolute = 1e-9; // [kg/m3]
    double MoistureRelative = 1e-7; // [-] of the moisture content
};

// Solves the stage for beta [s] (the step times the formula's weight) and the known parts
// st.Implicit.KnownMoisture / KnownTemperature, starting from the profiles in
// st.MoistureContent and st.Temperature (the predictor), which receive the solution. On the way
// it leaves the vapour contents, the vapour flows G, the latent heat and the heat flows Q of the
// last iterate in the state. False when Newton has not converged within the iteration count or
// met a value that is not finite; st.Implicit.FailedCell then names the cell with the largest
// update. Allocates nothing.
bool SolveImplicitStage(const EditionRules& rules, TSolverState& st, double beta,
                        const NewtonTolerance& tolerance = {});

// The vapour contents, vapour flows G, latent heat and heat flows Q of every cell at the
// current profiles (the right-hand side of the balances).
void EvaluateTransport(const EditionRules& rules, TSolverState& st);

// The net vapour flow [kg/(m2 s)] from the air on both sides into the construction at the
// current profiles: what enters through the outdoor surface less what leaves through the indoor
// one.
double BoundaryVapourFlow(const EditionRules& rules, const TSolverState& st);
