// keltra: heat, air and moisture transport through a wall, with live profiles.
#include <QApplication>
#include <QIcon>

#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/EditionRules.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtUserPrompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keltra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/keltra.svg")));

    Session session(KeltraRules());
    QtUserPrompts prompts;
    MainWindow mainForm(session, prompts);
    prompts.SetParent(&mainForm);
    mainForm.showMaximized();
    return app.exec();
}
