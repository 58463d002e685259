/*
 * Answers an info option and ends there, or else builds the application with its name and icon,
 * then one session under the given rules, its prompts and the main window, and runs the event loop
 * until the program quits.
 */
#include "gui/app/ProgramMain.h"

#include <QApplication>
#include <QIcon>

#include "core/engine/Session.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtUserPrompts.h"

int RunProgram(int argc, char* argv[], const ProgramStart& start) {
    if (const auto status = AnswerInfoOption(argc, argv, start.Info)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(start.ApplicationName));
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(start.Icon)));

    Session session(start.Rules);
    QtUserPrompts prompts(session.State);
    MainWindow mainForm(session, prompts, start.Edition());
    prompts.SetParent(&mainForm);
    mainForm.showMaximized();
    return app.exec();
}
