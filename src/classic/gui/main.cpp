// ostrum: the classic edition of the wall simulator, for its old data files and results.
#include "classic/core/OstrumRules.h"
#include "classic/gui/OstrumMainWindowEdition.h"
#include "gui/app/ProgramMain.h"

namespace {

constexpr const char* About =
    "Usage: ostrum [--help | --version]\n"
    "\n"
    "OSTRUM is the classic edition of Keltra, for users who keep its data files and compare\n"
    "results with it: the same heat, air and moisture transport through a wall or roof, with\n"
    "separate mesh, thermal data and moisture data dialogs, the surface films as thin layers\n"
    "and no material list. Its data files open in keltra too. F9 runs the case.\n";

constexpr const char* WorkingData =
    "Working data:\n"
    "  OSTRUM opens its climate file (CANADA.CLI by default) by its bare name in the folder it\n"
    "  starts in, and writes the result files there until a file dialog chooses another\n"
    "  folder. ostrum-desktop, which the desktop menu starts, runs it in ~/Ostrum (or\n"
    "  $OSTRUM_HOME), copying CANADA.CLI there from " KELTRA_DATA_DIR " the first time.\n";

} // namespace

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv,
                      {{"ostrum", KELTRA_VERSION, About, WorkingData},
                       "OSTRUM",
                       ":/ostrum.svg",
                       OstrumRules(),
                       &classic::OstrumMainWindowEdition});
}
