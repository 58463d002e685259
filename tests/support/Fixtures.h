#pragma once
// The sessions and climates the tests share: a session of either edition with its program
// directory and working folder in a fresh folder, the default data set as a file, and a
// constant climate.
#include <string>

#include "classic/core/OstrumRules.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

struct SessionCase {
    explicit SessionCase(EditionRules rules = KeltraRules()) : s(std::move(rules)) {
        s.State.ProgramDirectory = dir.Path().string() + "/";
        s.State.InputFolder = s.State.OutputFolder = s.State.ProgramDirectory;
        SetDefaults(s.Input, s.State, s.Rules);
    }
    // Writes a file into the program directory and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        return dir.Write(name, bytes);
    }

    TempDir dir;
    Session s;
    ScriptedPrompts prompts;
};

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

// The default data set as keltra writes it.
inline const char* DefaultDataFile() {
    return "DEFAULT\r\n"
           "2.0\r\n"
           "CANADA.CLI\r\n"
           " 0.00000000000000E+0000\r\n"
           " 6.04800000000000E+0006\r\n"
           " 0.00000000000000E+0000\r\n"
           " 6.04800000000000E+0005\r\n"
           "1\r\n"
           " 1.00000000000000E-0001\r\n"
           "5\r\n"
           " 3.45000000000000E-0002\r\n"
           " 1.00000000000000E+0006\r\n"
           " 1.00000000000000E+0001\r\n"
           " 1.83000000000000E-0005\r\n"
           " 5.00000000000000E+0001\r\n"
           " 5.00000000000000E-0001\r\n"
           " 1.00000000000000E+0000\r\n"
           " 0.00000000000000E+0000\r\n"
           " 1.00000000000000E-0003  1.00000000000000E-0003\r\n"
           " 2.50000000000000E-0002  7.69230769230800E-0003\r\n"
           " 1.66666700000000E-0005  2.77777778000000E-0006\r\n"
           " 2.00000000000000E+0001 1 1 1\r\n"
           " 8.00000000000000E-0001  1.00000000000000E-0003  1.00000000000000E+0010\r\n"
           "0\r\n"
           "-1 (no moisture supply)\r\n"
           "none\r\n";
}
