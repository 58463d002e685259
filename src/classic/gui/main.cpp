// ostrum: the classic edition of the wall simulator, for its old data files and results.
#include <QApplication>
#include <QIcon>

#include "classic/core/OstrumRules.h"
#include "classic/gui/OstrumMainWindowEdition.h"
#include "core/engine/Session.h"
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
    "Usage: ostrum [--help | --version]\n"
    "\n"
    "OSTRUM is the classic edition of Keltra, for users who keep its data files and compare\n"
    "results with it: the same heat, air and moisture transport through a wall or roof, with\n"
    "separate mesh, thermal data and moisture data dialogs, the surface films as thin layers\n"
    "and no material list. Its data files open in keltra too. F9 runs the case.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are accepted too.\n"
    "\n"
    "Working data:\n"
    "  OSTRUM opens its climate file (CANADA.CLI by default) by its bare name in the folder it\n"
    "  starts in, and writes the result files there until a file dialog chooses another\n"
    "  folder. ostrum-desktop, which the desktop menu starts, runs it in ~/Ostrum (or\n"
    "  $OSTRUM_HOME), copying CANADA.CLI there from " KELTRA_DATA_DIR " the first time.\n";

} // namespace

int main(int argc, char* argv[]) {
    if (const auto status = AnswerInfoOption(argc, argv, {"ostrum", KELTRA_VERSION, Help})) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OSTRUM"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ostrum.svg")));

    Session session(OstrumRules());
    QtUserPrompts prompts(session.State);
    MainWindow mainForm(session, prompts, classic::OstrumMainWindowEdition());
    prompts.SetParent(&mainForm);
    mainForm.showMaximized();
    return app.exec();
}
