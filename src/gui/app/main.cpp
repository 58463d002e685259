// keltra: heat, air and moisture transport through a wall, with live profiles.
#include "core/model/Defaults.h"
#include "gui/app/ProgramMain.h"

namespace {

constexpr const char* About =
    "Usage: keltra [--help | --version]\n"
    "\n"
    "Keltra simulates one-dimensional, time-dependent, coupled heat, air and moisture transport\n"
    "through a wall or roof of up to 20 layers, driven by an hourly climate file. It shows live\n"
    "temperature, relative humidity and vapour-content profiles, watches the highest RH in the\n"
    "construction and writes six result files (MOI, TEM, TE2, RH, GIA, BND). F9 runs the case.\n";

constexpr const char* WorkingData =
    "Working data:\n"
    "  Keltra reads its climate files (CANADA.CLI by default) and the material list\n"
    "  Mtrlkeltra.txt from the folder it starts in, and writes the result files there until a\n"
    "  file dialog chooses another folder. keltra-desktop, which the desktop menu starts, runs\n"
    "  it in ~/Keltra (or $KELTRA_HOME), copying CANADA.CLI and Mtrlkeltra.txt there from\n"
    "  " KELTRA_DATA_DIR " the first time. That folder also holds DEFAULT.DAT, the default\n"
    "  case, and weather/, the weather file CANADA.CLI is made from.\n";

} // namespace

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv,
                      {{"keltra", KELTRA_VERSION, About, WorkingData},
                       "Keltra",
                       ":/keltra.svg",
                       KeltraRules(),
                       &KeltraMainWindowEdition});
}
