#include "core/engine/ImplicitSolver.h"

#include <algorithm>
#include <cmath>

#include "core/climate/ClimateData.h"
#include "core/engine/ClimateLookup.h"
#include "core/engine/ImplicitStep.h"
#include "core/session/ProgramState.h"

namespace {

constexpr double MinimumStep = 1e-3; // [s] a step that fails even this short is unstable
// The longest step [s]. Hourly climate records bound the step anyway; coarser records (a
// monthly series) would otherwise give steps of weeks, too long for the profiles to follow
// and for the print-interval means, which are integrated over whole steps.
constexpr double LongestStep = 3600;
// A leftover of a step cut into pieces that is only rounding [fraction of the step].
constexpr double Rounding = 1e-12;
// TR-BDF2: the trapezoidal rule to gamma h, then BDF2 through the start, gamma h and h. With
// gamma = 2 - sqrt(2) both stages solve the same kind of system, with the weight Stage h.
const double Gamma = 2 - std::sqrt(2.0);
const double Stage = Gamma / 2; // = (1 - gamma) / (2 - gamma)

void Restore(TSolverState& st) {
    for (int k = 1; k <= st.CellCount; ++k) {
        st.MoistureContent[k] = st.Implicit.StartMoisture[k];
        st.Temperature[k] = st.Implicit.StartTemperature[k];
    }
}

// Backward Euler from the start profiles; the step's moisture gain is h F+.
bool EulerStep(const EditionRules& rules, TSolverState& st, double h, double& gain) {
    ImplicitState& im = st.Implicit;
    Restore(st);
    for (int k = 1; k <= st.CellCount; ++k) {
        im.KnownMoisture[k] = im.StartMoisture[k];
        im.KnownTemperature[k] = im.StartTemperature[k];
    }
    ++im.EulerSteps;
    if (!SolveImplicitStage(rules, st, h)) return false;
    gain = h * BoundaryVapourFlow(rules, st);
    return true;
}

// TR-BDF2 from the start profiles, whose boundary vapour flow is `startFlow`:
//     y1 - (gamma h / 2) f(y1) = y + (gamma h / 2) f(y),
//     y+ - Stage h f(y+) = (y1 - (1 - gamma)^2 y) / (gamma (2 - gamma)).
// The step's moisture gain is h ((F + F1) / 2 + (1 - gamma) F+) / (2 - gamma). False when
// Newton fails in a stage or a moisture content ends below 0.
bool SecondOrderStep(const EditionRules& rules, TSolverState& st, double h, double startFlow, double& gain) {
    ImplicitState& im = st.Implicit;
    const int n = st.CellCount;
    const double beta = Stage * h;
    for (int k = 1; k <= n; ++k) {
        im.KnownMoisture[k] = im.StartMoisture[k] + beta * st.MoistureFlow[k] / st.CellWidth[k];
        im.KnownTemperature[k] = im.StartTemperature[k] + beta * st.HeatFlow[k] / st.CellHeatCapacity[k];
        // Newton starts from the trend of the last step.
        st.MoistureContent[k] += Gamma * h * im.TrendMoisture[k];
        st.Temperature[k] += Gamma * h * im.TrendTemperature[k];
    }
    if (!SolveImplicitStage(rules, st, beta)) return false;
    const double stageFlow = BoundaryVapourFlow(rules, st);

    const double scale = 1 / (Gamma * (2 - Gamma));
    const double back = (1 - Gamma) * (1 - Gamma);
    for (int k = 1; k <= n; ++k) {
        const double w = im.StartMoisture[k], T = im.StartTemperature[k];
        const double w1 = st.MoistureContent[k], T1 = st.Temperature[k];
        im.KnownMoisture[k] = (w1 - back * w) * scale;
        im.KnownTemperature[k] = (T1 - back * T) * scale;
        // Newton starts from the straight line through the start and the stage.
        st.MoistureContent[k] = w + (w1 - w) / Gamma;
        st.Temperature[k] = T + (T1 - T) / Gamma;
    }
    if (!SolveImplicitStage(rules, st, beta)) return false;
    for (int k = 1; k <= n; ++k)
        if (st.MoistureContent[k] < 0) return false;
    gain = h * ((startFlow + stageFlow) / 2 + (1 - Gamma) * BoundaryVapourFlow(rules, st)) / (2 - Gamma);
    return true;
}

// One step of length h from the current profiles, with its books.
bool TryStep(const EditionRules& rules, TSolverState& st, double h) {
    ImplicitState& im = st.Implicit;
    const int n = st.CellCount;
    // How the profiles moved over the last step [1/s], for Newton's first guess.
    const double last = im.PreviousStep > 0 ? 1 / im.PreviousStep : 0;
    for (int k = 1; k <= n; ++k) {
        im.TrendMoisture[k] = (st.MoistureContent[k] - im.StartMoisture[k]) * last;
        im.TrendTemperature[k] = (st.Temperature[k] - im.StartTemperature[k]) * last;
        im.StartMoisture[k] = st.MoistureContent[k];
        im.StartTemperature[k] = st.Temperature[k];
    }
    im.PreviousStep = 0;
    EvaluateTransport(rules, st);
    const double startFlow = BoundaryVapourFlow(rules, st);
    double gain = 0;
    if (!SecondOrderStep(rules, st, h, startFlow, gain) && !EulerStep(rules, st, h, gain)) {
        Restore(st);
        return false;
    }
    im.MoistureExchange += gain;
    im.PreviousStep = h;
    // Backward Euler leaves no cell below 0 but by the Newton tolerance.
    for (int k = 1; k <= n; ++k)
        if (st.MoistureContent[k] < 0) {
            im.ClippedMoisture -= st.MoistureContent[k] * st.CellWidth[k];
            st.MoistureContent[k] = 0;
        }
    ++im.Steps;
    return true;
}

// The first record time after t [s], or 0 when none follows.
double NextRecordTime(const TClimateData& c, int from, double t) {
    const int n = std::clamp<int>(c.Count, 0, ClimateCapacity);
    for (int k = std::max(from, 1); k <= n; ++k)
        if (double(c.Time[static_cast<std::size_t>(k)]) > t) return c.Time[static_cast<std::size_t>(k)];
    return 0;
}

// Up to the next change of the climate [s].
double ClimateBound(const TClimateData& c, const TInputData& in, const TSolverState& st, double t) {
    const bool annual = in.UseAnnualCyclicClimate;
    if (annual && t >= ClimateYear) {
        // The next lookup wraps to the start of the series.
        const double wrapped = t - ClimateYear;
        const double next = NextRecordTime(c, 1, wrapped);
        if (next > 0) return next - wrapped;
    } else {
        double bound = 0;
        const double next = NextRecordTime(c, st.ClimatePointer, t);
        if (next > 0) bound = next - t;
        if (annual && (bound == 0 || ClimateYear - t < bound)) bound = ClimateYear - t;
        if (bound > 0) return bound;
    }
    // The series has run out (the run reports it): steps of its last interval.
    const int n = std::clamp<int>(c.Count, 0, ClimateCapacity);
    if (n >= 2) {
        const double last =
            double(c.Time[static_cast<std::size_t>(n)]) - c.Time[static_cast<std::size_t>(n) - 1];
        if (last > 0) return last;
    }
    return in.Printinterval;
}

} // namespace

void StartImplicitRun(const TClimateData& c, const TInputData& in, TSolverState& st,
                      const ProgramState& state) {
    const double cap = st.Implicit.StepCap;
    st.Implicit = ImplicitState{};
    st.Implicit.StepCap = cap;
    const double bound = ImplicitTimeStep(c, in, st, state);
    if (!(st.TimeStep > 0 && st.TimeStep <= bound)) st.TimeStep = bound;
    st.Implicit.FirstStep = st.TimeStep;
}

double ImplicitTimeStep(const TClimateData& c, const TInputData& in, const TSolverState& st,
                        const ProgramState& state) {
    double step = std::min(ClimateBound(c, in, st, state.ClimateTime), LongestStep);
    const double t = state.SimulationTime;
    // A bound closer than rounding would not move the clock: it counts as reached.
    const auto limit = [&](double bound) {
        if (bound > MinimumStep && bound < step) step = bound;
    };
    limit(double(st.NextPrintTime) - t);
    // The profiles run ahead of the clock by the first step (the clock advances by the step of
    // the next pass): the last step lands them on the stop time, and the clock follows by the
    // first step's length, a step that is not taken, as in the explicit run.
    const double last = in.Stoptime - st.Implicit.FirstStep;
    if (last - t > MinimumStep)
        limit(last - t);
    else
        limit(in.Stoptime - t);
    return step;
}

bool ImplicitStep(const EditionRules& rules, TSolverState& st) {
    ImplicitState& im = st.Implicit;
    const double dt = st.TimeStep;
    double remaining = dt;
    double h = im.StepCap > 0 && im.StepCap < dt ? im.StepCap : dt;
    while (remaining > Rounding * dt) {
        if (h > remaining) h = remaining;
        if (TryStep(rules, st, h)) {
            remaining -= h;
            continue;
        }
        h /= 2;
        ++im.Halvings;
        if (h < MinimumStep) return false;
    }
    im.FailedCell = 0;
    return true;
}
