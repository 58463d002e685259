#pragma once
// Sessions and climates shared by the engine tests.
#include "classic/core/OstrumRules.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"

// A constant climate from 0 s to `until`: two equal records (the last record only closes the
// interval of the one before).
struct ConstantClimate {
    float Tout = 0, Tin = 20;          // [C]
    float Iout = 0, Iin = 0;           // [W/m2]
    float vout = 0.004f, vin = 0.008f; // [kg/m3]
    float dP = 0;                      // [Pa]

    void Apply(TClimateData& c, double until) const {
        c.Count = 2;
        for (int k = 1; k <= 2; ++k) {
            c.Time[k] = k == 1 ? 0.0f : float(until);
            c.Tout[k] = Tout;
            c.Tin[k] = Tin;
            c.Iout[k] = Iout;
            c.Iin[k] = Iin;
            c.vout[k] = vout;
            c.vin[k] = vin;
            c.dP[k] = dP;
        }
    }
};

// The default data set with the clock at its start, ready for a fresh start, under the
// constant climate of the engine examples (0 C / 20 C, 0.004 / 0.008 kg/m3, nothing else).
inline void LoadDefaultCase(Session& s, const ConstantClimate& climate = {}, double until = 1e8) {
    SetDefaults(s.Input, s.State, s.Rules);
    ResetSimulationClock(s.Input, s.State);
    s.State.RestartPending = true;
    climate.Apply(s.Climate, until);
}
