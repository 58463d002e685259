// keltra: heat, air and moisture transport through a wall, with live profiles.
#include <QApplication>
#include <QIcon>

#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/EditionRules.h"
#include "gui/app/InfoOptions.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtUserPrompts.h"

#ifndef KELTRA_VERSION
#define KELTRA_VERSION "unknown"
#endif
#ifndef KELTRA_DATA_DIR
#define KELTRA_DATA_DIR "/usr/share/keltra"
#endif

namespace {

constexpr const char* Help =
    "Usage: keltra [--help | --version]\n"
    "\n"
    "Keltra simulates one-dimensional, time-dependent, coupled heat, air and moisture transport\n"
    "through a wall or roof of up to 20 layers, driven by an hourly climate file. It shows live\n"
    "temperature, relative humidity and vapour-content profiles, watches the highest RH in the\n"
    "construction and writes six result files (MOI, TEM, TE2, RH, GIA, BND). F9 runs the case.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are accepted too.\n"
    "\n"
    "Working data:\n"
    "  Keltra reads its climate files (CANADA.CLI by default) and the material list\n"
    "  Mtrlkeltra.txt from the folder it starts in, and writes the result files there until a\n"
    "  file dialog chooses another folder. keltra-desktop, which the desktop menu starts, runs\n"
    "  it in ~/Keltra (or $KELTRA_HOME), copying CANADA.CLI and Mtrlkeltra.txt there from\n"
    "  " KELTRA_DATA_DIR " the first time. That folder also holds DEFAULT.DAT, the default\n"
    "  case, and weather/, the weather file CANADA.CLI is made from.\n";

} // namespace

int main(int argc, char* argv[]) {
    if (const auto status = AnswerInfoOption(argc, argv, {"keltra", KELTRA_VERSION, Help})) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keltra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/keltra.svg")));

    Session session(KeltraRules());
    QtUserPrompts prompts(session.State);
    MainWindow mainForm(session, prompts);
    prompts.SetParent(&mainForm);
    mainForm.showMaximized();
    return app.exec();
}
