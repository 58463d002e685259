#include "core/engine/ImplicitStep.h"

#include <cmath>

#include "core/engine/Moisture.h"

namespace {

// Which straight piece of cell k's sorption curve the iterate lies on: 0 below W1, 1 between
// W1 and W2, 2 above W2 (phi = 1). On a kink the side it came from or went to decides.
int SorptionPiece(const TSolverState& st, int k, double w) {
    const int side = st.Implicit.KinkSide[k];
    const double w1 = st.CellW1[k], w2 = st.CellW2[k];
    if (w < w1 || (w == w1 && side <= 0)) return 0;
    if (w < w2 || (w == w2 && side <= 0)) return 1;
    return 2;
}

// The slope dphi/dw [m3/kg] of a piece.
double SorptionSlope(const TSolverState& st, int k, int piece) {
    if (piece == 0) return st.CellPhi1[k] / st.CellW1[k];
    if (piece == 1) return (1 - st.CellPhi1[k]) / (st.CellW2[k] - st.CellW1[k]);
    return 0;
}

// Vapour contents of the cells at the iterate, with their derivatives.
void EvaluateVapour(const EditionRules& rules, TSolverState& st) {
    ImplicitState& im = st.Implicit;
    for (int k = 1; k <= st.CellCount; ++k) {
        const double w = st.MoistureContent[k];
        double slope = 0;
        const double vsat = SaturationVapourContent(rules.Saturation, st.Temperature[k], slope);
        const double phi = RelativeHumidity(st, k, w);
        st.VapourContent[k] = phi * vsat;
        im.VapourByMoisture[k] = SorptionSlope(st, k, SorptionPiece(st, k, w)) * vsat;
        im.VapourByTemperature[k] = phi * slope;
    }
}

// Vapour flows G, latent heat and heat flows Q of every cell at the iterate's vapour contents:
// G = A (V[k-1] - V[k]) + B (V[k+1] - V[k]) and Q = a (T[k-1] - T[k]) + b (T[k+1] - T[k]) + L G
// + S, the face flows of the explicit step.
void ComputeFlows(const EditionRules& rules, TSolverState& st) {
    const int n = st.CellCount;
    const double q = st.AirFlow;
    const double airHeat = st.AirHeatFlow;
    const auto& V = st.VapourContent;
    const auto& T = st.Temperature;
    for (int k = 1; k <= n; ++k) {
        const double G =
            (st.VapourLink[k - 1] + q) * (V[k - 1] - V[k]) + st.VapourLink[k] * (V[k + 1] - V[k]);
        double Q = (st.HeatLink[k - 1] + airHeat) * (T[k - 1] - T[k]) + st.HeatLink[k] * (T[k + 1] - T[k]);
        if (rules.LatentHeat) {
            st.LatentHeat[k] = LatentHeatOfVaporisation * G;
            Q += st.LatentHeat[k];
        }
        st.MoistureFlow[k] = G;
        st.HeatFlow[k] = Q;
    }
    st.HeatFlow[1] += st.OutdoorRadiation * st.OutdoorRadiationShare;
    st.HeatFlow[n] += st.IndoorRadiation * st.IndoorRadiationShare;
}

// Residuals and the Newton matrix of both balances of every cell at the iterate. Each block is
// the derivative of a balance by the moisture content and the temperature of one cell; the air
// nodes are fixed.
void Assemble(const EditionRules& rules, TSolverState& st, double beta) {
    ComputeFlows(rules, st);
    ImplicitState& im = st.Implicit;
    const int n = st.CellCount;
    const double q = st.AirFlow;
    const double airHeat = st.AirHeatFlow;
    const double latent = rules.LatentHeat ? LatentHeatOfVaporisation : 0.0;
    const auto& Vw = im.VapourByMoisture;
    const auto& VT = im.VapourByTemperature;
    for (int k = 1; k <= n; ++k) {
        const double A = st.VapourLink[k - 1] + q;
        const double B = st.VapourLink[k];
        const double a = st.HeatLink[k - 1] + airHeat;
        const double b = st.HeatLink[k];
        const double mw = beta / st.CellWidth[k];
        const double mT = beta / st.CellHeatCapacity[k];
        im.ResidualMoisture[k] = st.MoistureContent[k] - im.KnownMoisture[k] - mw * st.MoistureFlow[k];
        im.ResidualTemperature[k] = st.Temperature[k] - im.KnownTemperature[k] - mT * st.HeatFlow[k];

        const double AB = A + B;
        im.Diagonal[k] = {1 + mw * AB * Vw[k], mw * AB * VT[k], mT * latent * AB * Vw[k],
                          1 + mT * (a + b + latent * AB * VT[k])};
        if (k > 1)
            im.Lower[k] = {-mw * A * Vw[k - 1], -mw * A * VT[k - 1], -mT * latent * A * Vw[k - 1],
                           -mT * (a + latent * A * VT[k - 1])};
        if (k < n)
            im.Upper[k] = {-mw * B * Vw[k + 1], -mw * B * VT[k + 1], -mT * latent * B * Vw[k + 1],
                           -mT * (b + latent * B * VT[k + 1])};
    }
}

Block2 Inverse(const Block2& m) {
    const double det = m.ww * m.TT - m.wT * m.Tw;
    return {m.TT / det, -m.wT / det, -m.Tw / det, m.ww / det};
}

Block2 Product(const Block2& x, const Block2& y) {
    return {x.ww * y.ww + x.wT * y.Tw, x.ww * y.wT + x.wT * y.TT, x.Tw * y.ww + x.TT * y.Tw,
            x.Tw * y.wT + x.TT * y.TT};
}

// Block Thomas algorithm: overwrites the residuals with the Newton update J^-1 r (to be
// subtracted) and the diagonal blocks with the inverses of the eliminated ones.
void SolveBlockTridiagonal(ImplicitState& im, int n) {
    auto& rw = im.ResidualMoisture;
    auto& rT = im.ResidualTemperature;
    im.Diagonal[1] = Inverse(im.Diagonal[1]);
    for (int k = 2; k <= n; ++k) {
        const Block2 m = Product(im.Lower[k], im.Diagonal[k - 1]);
        const Block2& u = im.Upper[k - 1];
        Block2& d = im.Diagonal[k];
        d.ww -= m.ww * u.ww + m.wT * u.Tw;
        d.wT -= m.ww * u.wT + m.wT * u.TT;
        d.Tw -= m.Tw * u.ww + m.TT * u.Tw;
        d.TT -= m.Tw * u.wT + m.TT * u.TT;
        d = Inverse(d);
        rw[k] -= m.ww * rw[k - 1] + m.wT * rT[k - 1];
        rT[k] -= m.Tw * rw[k - 1] + m.TT * rT[k - 1];
    }
    for (int k = n; k >= 1; --k) {
        double bw = rw[k], bT = rT[k];
        if (k < n) {
            const Block2& u = im.Upper[k];
            bw -= u.ww * rw[k + 1] + u.wT * rT[k + 1];
            bT -= u.Tw * rw[k + 1] + u.TT * rT[k + 1];
        }
        const Block2& d = im.Diagonal[k];
        rw[k] = d.ww * bw + d.wT * bT;
        rT[k] = d.Tw * bw + d.TT * bT;
    }
}

// The moisture content after an update from w by dw, stopped on the first kink of the
// sorption curve that the update would cross; the kink side is kept for the next slope.
double StepAcrossKinks(TSolverState& st, int k, double w, double dw) {
    std::int8_t& side = st.Implicit.KinkSide[k];
    const int piece = SorptionPiece(st, k, w);
    const double target = w + dw;
    side = 0;
    if (dw > 0 && piece < 2) {
        const double kink = piece == 0 ? st.CellW1[k] : st.CellW2[k];
        if (target > kink) {
            side = 1;
            return kink;
        }
    } else if (dw < 0 && piece > 0) {
        const double kink = piece == 2 ? st.CellW2[k] : st.CellW1[k];
        if (target < kink) {
            side = -1;
            return kink;
        }
    }
    return target;
}

} // namespace

void EvaluateTransport(const EditionRules& rules, TSolverState& st) {
    EvaluateVapour(rules, st);
    ComputeFlows(rules, st);
}

bool SolveImplicitStage(const EditionRules& rules, TSolverState& st, double beta,
                        const NewtonTolerance& tolerance) {
    ImplicitState& im = st.Implicit;
    const int n = st.CellCount;
    for (int k = 1; k <= n; ++k)
        im.KinkSide[k] = 0;
    double previous = 0; // scaled size of the last update
    for (int iteration = 1; iteration <= tolerance.MaxIterations; ++iteration) {
        ++im.NewtonIterations;
        EvaluateVapour(rules, st);
        Assemble(rules, st, beta);
        SolveBlockTridiagonal(im, n);

        // Scaled size of the update: 1 is the tolerance.
        double largest = 0;
        int worst = 1;
        bool onKink = false;
        for (int k = 1; k <= n; ++k) {
            const double dw = im.ResidualMoisture[k];
            const double dT = im.ResidualTemperature[k];
            const double w = st.MoistureContent[k];
            const double size = std::fmax(
                std::fabs(dw) / (tolerance.MoistureAbsolute + tolerance.MoistureRelative * std::fabs(w)),
                std::fabs(dT) / tolerance.Temperature);
            if (!std::isfinite(size)) {
                im.FailedCell = k;
                return false;
            }
            if (size > largest) {
                largest = size;
                worst = k;
            }
            st.MoistureContent[k] = StepAcrossKinks(st, k, w, -dw);
            onKink = onKink || im.KinkSide[k] != 0;
            st.Temperature[k] -= dT;
        }
        // Converged when the update is within the tolerance, or when the rate at which the
        // updates shrink says that all further ones together are (an iteration saved).
        const double rate = previous > 0 ? largest / previous : 1;
        if (largest <= 1 || (!onKink && rate < 1 && rate / (1 - rate) * largest <= 1)) return true;
        previous = largest;
        im.FailedCell = worst;
    }
    return false;
}

double BoundaryVapourFlow(const EditionRules& rules, const TSolverState& st) {
    const int n = st.CellCount;
    const auto& V = st.VapourContent;
    const auto& Uv = st.VapourLink;
    const double q = st.AirFlow;
    const auto vapour = [&](int k) {
        return RelativeHumidity(st, k, st.MoistureContent[k]) *
               SaturationVapourContent(rules.Saturation, st.Temperature[k]);
    };
    const double first = vapour(1);
    const double last = n == 1 ? first : vapour(n);
    const double in = Uv[0] * (V[0] - first) + q * V[0];
    const double out = Uv[n] * (last - V[n + 1]) + q * last;
    return in - out;
}
