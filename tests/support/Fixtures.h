#pragma once
// A session of either edition with its program directory in a fresh folder.
#include <string>

#include "classic/core/OstrumRules.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

struct SessionCase {
    explicit SessionCase(EditionRules rules = KeltraRules()) : s(std::move(rules)) {
        s.State.ProgramDirectory = dir.Path().string() + "/";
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
