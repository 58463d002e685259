// ostrum: the classic edition of the wall simulator, for its old data files and results.
#include <QApplication>
#include <QIcon>

#include "classic/core/OstrumRules.h"
#include "classic/gui/OstrumMainWindow.h"
#include "core/engine/Session.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtUserPrompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OSTRUM"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ostrum.svg")));

    Session session(OstrumRules());
    QtUserPrompts prompts;
    MainWindow mainForm(session, prompts, classic::OstrumMainWindow());
    prompts.SetParent(&mainForm);
    mainForm.showMaximized();
    return app.exec();
}
