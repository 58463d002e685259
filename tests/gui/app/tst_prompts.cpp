// The real message boxes: the kind's icon, exactly the listed buttons, Escape as Cancel, the
// program's name as caption, above the stay-on-top dialog they belong to.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/session/ProgramState.h"
#include "gui/app/QtUserPrompts.h"
#include "gui/printing/ChartExport.h"
#include "support/TempDir.h"

// QtTest runs each private slot as a test; a slot with a matching _data slot runs once per row
// that the _data slot adds, and QFETCH reads that row's columns.
class TestPrompts : public QObject {
    Q_OBJECT
private slots:
    void messageBoxes_data();
    void messageBoxes();
    void boxBelongsToTheActiveDialog();
    void savedNameFollowsTheChosenFilter_data();
    void savedNameFollowsTheChosenFilter();
    void dialogStartsInTheSessionsFolder_data();
    void dialogStartsInTheSessionsFolder();
};

// Every column is an int, and the enums are cast to int when each row is built, so QFETCH needs no
// meta-type registration for MsgKind, MsgButtons or Answer. Each row pairs a kind and button set
// passed to Show with the icon and QMessageBox button bitmask the box must show, and the Answer
// that Escape must produce.
void TestPrompts::messageBoxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("standardButtons");
    QTest::addColumn<int>("onEscape");
    // A box with only OK has no Cancel or No, so Escape closes it as OK.
    QTest::newRow("information, OK") << int(MsgKind::Information) << int(MsgButtons::Ok)
                                     << int(QMessageBox::Information) << int(QMessageBox::Ok)
                                     << int(Answer::Ok);
    QTest::newRow("information, Yes No Cancel")
        << int(MsgKind::Information) << int(MsgButtons::YesNoCancel) << int(QMessageBox::Information)
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(Answer::Cancel);
    QTest::newRow("confirmation, Yes Cancel")
        << int(MsgKind::Confirmation) << int(MsgButtons::YesCancel) << int(QMessageBox::Question)
        << int(QMessageBox::Yes | QMessageBox::Cancel) << int(Answer::Cancel);
    // Without Cancel, Escape takes the box's No.
    QTest::newRow("confirmation, Yes No")
        << int(MsgKind::Confirmation) << int(MsgButtons::YesNo) << int(QMessageBox::Question)
        << int(QMessageBox::Yes | QMessageBox::No) << int(Answer::No);
    QTest::newRow("warning, OK") << int(MsgKind::Warning) << int(MsgButtons::Ok) << int(QMessageBox::Warning)
                                 << int(QMessageBox::Ok) << int(Answer::Ok);
}

// Show blocks in the box's own modal loop, so the test cannot inspect the box after the call. A 20
// ms timer fires inside that loop instead. Once the box is the active modal widget, the timer
// records the box's icon, buttons and text and then presses Escape. That ends Show, and its Answer
// is checked against the row.
void TestPrompts::messageBoxes() {
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, standardButtons);
    QFETCH(int, onEscape);
    ProgramState state;
    QtUserPrompts prompts(state);
    // The -1 starting values cannot match any expected icon or bitmask, so a box that never
    // appeared fails the comparisons.
    int seenIcon = -1, seenButtons = -1;
    QString seenText;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer can fire before the box exists; the handler then just waits for the next tick.
        if (!box) return;
        seenIcon = box->icon();
        seenButtons = int(box->standardButtons());
        seenText = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(20);
    const Answer a = prompts.Show(MsgKind(kind), "Save current data?", MsgButtons(buttons));
    // The timer is stopped once Show has returned, so no later tick reaches a widget from another
    // test.
    poll.stop();
    QCOMPARE(seenText, QStringLiteral("Save current data?"));
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, standardButtons);
    QCOMPARE(int(a), onEscape);
}

// The box is given the main window as parent, but it is shown while a stay-on-top dialog over that
// window is running. It must attach to that dialog, keep the stay-on-top flag and take the
// application name as its caption.
void TestPrompts::boxBelongsToTheActiveDialog() {
    // The application name is set first, so the caption has a known value to compare.
    QCoreApplication::setApplicationName(QStringLiteral("OSTRUM"));
    QWidget mainWindow;
    mainWindow.show();
    ProgramState state;
    QtUserPrompts prompts(state);
    // Only the main window is handed to the prompts, so owner ending up as the dialog shows that
    // Show picks the active dialog over the given parent.
    prompts.SetParent(&mainWindow);
    QDialog dialog(&mainWindow, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QString caption;
    QWidget* owner = nullptr;
    bool onTop = false;
    // The zero-delay call with the dialog as context is delivered by dialog.exec's event loop, so
    // the dialog is already showing when Show runs. Accepting it after the box closes ends exec.
    QTimer::singleShot(0, &dialog, [&] {
        prompts.Show(MsgKind::Information, "Value out of range", MsgButtons::Ok);
        dialog.accept();
    });
    // This timer fires inside the nested loops, first the dialog's and then the box's, and closes
    // the box with Escape after reading its caption, parent and flags.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        caption = box->windowTitle();
        owner = box->parentWidget();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(20);
    dialog.exec();
    poll.stop();
    QCOMPARE(caption, QStringLiteral("OSTRUM"));
    QCOMPARE(owner, &dialog);
    QVERIFY(onTop);
}

// filter is the index chosen in the file type combo of ChartExport's save dialog. Each row gives
// the name typed and the name that must come back, for example index 1 with "prof2" must yield
// "prof2.svg".
void TestPrompts::savedNameFollowsTheChosenFilter_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("PNG chosen, no extension typed") << 3 << "prof2"
                                                    << "prof2.png";
    QTest::newRow("SVG chosen") << 1 << "prof2"
                                << "prof2.svg";
    QTest::newRow("EMF, the first filter, keeps its default extension") << 0 << "prof2"
                                                                        << "prof2.EMF";
    // Here the typed ".svg" is kept even though the filter chosen is the PNG one.
    QTest::newRow("a typed format wins over the filter") << 3 << "prof2.svg"
                                                         << "prof2.svg";
}

// The chart's save dialog, driven as a user does: pick a filter, type a name, press Enter.
void TestPrompts::savedNameFollowsTheChosenFilter() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    TempDir dir;
    // Directory is pointed at the temporary folder, so the returned path can be predicted as that
    // folder plus the saved name.
    FileDialogOptions options = ChartExport::SaveDialogOptions();
    options.Directory = dir.Path().string();
    ProgramState state;
    QtUserPrompts prompts(state);
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // The timer is stopped before the dialog is driven, so these steps run once only, even
        // though Return closes the dialog from inside this handler.
        poll.stop();
        // findChild reaches the parts of Qt's widget-based file dialog by their object names. If
        // either is absent, the QVERIFY below fails.
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(types && name);
        // setCurrentIndex does not emit activated or textActivated, so both are emitted by hand,
        // as a user's pick in the combo would emit them.
        types->setCurrentIndex(filter);
        emit types->activated(filter);
        emit types->textActivated(types->currentText());
        name->setText(typed);
        // Return in the name field accepts the dialog, and that ends ChooseFile.
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start(20);
    const auto chosen = prompts.ChooseFile(options);
    poll.stop();
    // An empty result means the dialog was cancelled, and the dereference below would then be
    // invalid.
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(*chosen),
             QDir(QString::fromStdString(dir.Path().string())).filePath(saved));
}

// Each row gives whether a save dialog is wanted, the file name preset in it, and which subfolder
// the dialog must open in. In the third row only the options' own Directory can lead to "own".
void TestPrompts::dialogStartsInTheSessionsFolder_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected"); // the folder shown: "in", "out" or "own"
    QTest::newRow("open dialog: where names are looked up") << false << ""
                                                            << "in";
    QTest::newRow("save dialog: where results land") << true << "DEFAULT.DAT"
                                                     << "out";
    QTest::newRow("a folder of the dialog's own wins") << true << ""
                                                       << "own";
}

// The process stands in another folder than the session; the dialog shows the session's.
void TestPrompts::dialogStartsInTheSessionsFolder() {
    QFETCH(bool, save);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    TempDir dir;
    // All three subfolders are created, so each folder the dialog could start in exists on disk.
    for (const char* sub : {"in", "out", "own"})
        std::filesystem::create_directory(dir.Path() / sub);
    ProgramState state;
    // The input and output folders point at different subfolders, so the folder shown tells which
    // one the dialog used.
    state.InputFolder = dir.File("in/");
    state.OutputFolder = dir.File("out/");
    FileDialogOptions options;
    options.Save = save;
    options.Title = "Choose";
    options.FileName = fileName.toStdString();
    // Only the "own" row sets Directory, and it must win over the session folders.
    if (expected == QStringLiteral("own")) options.Directory = dir.File("own");
    QtUserPrompts prompts(state);
    QString shown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // The timer is stopped before reject, so the handler runs only once. Rejecting makes
        // ChooseFile return nothing, which the check below expects.
        poll.stop();
        shown = d->directory().absolutePath();
        d->reject();
    });
    poll.start(20);
    QVERIFY(!prompts.ChooseFile(options));
    poll.stop();
    // The working directory is not the temporary folder, so a dialog that simply opened in the
    // current path could not pass.
    QVERIFY(QDir::currentPath() != QString::fromStdString(dir.Path().string()));
    // Both sides go through absolutePath, so the comparison is between normalised paths.
    QCOMPARE(shown, QDir(QString::fromStdString(dir.File(expected.toStdString()))).absolutePath());
}

// QTEST_MAIN creates the QApplication and runs every test slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
