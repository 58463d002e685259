// keltra: heat, air and moisture transport through a wall, with live profiles.
#include <QApplication>
#include <QIcon>

#include "core/app/EditionRules.h"
#include "core/app/Session.h"
#include "gui/app/Ostrumunit.h"
#include "gui/app/QtUserPrompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keltra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/keltra.svg")));

    Session session(KeltraRules());
    QtUserPrompts prompts;
    TMainForm mainForm(session, prompts);
    prompts.SetParent(&mainForm);
    mainForm.showMaximized();
    return app.exec();
}
