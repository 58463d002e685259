// The main window: start-up state, the File commands through the menu, the run command's
// decisions, whole runs against keltra-batch, Stop and continue.
#include <QAction>
#include <QChart>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "classic/core/OstrumRules.h"
#include "core/app/MaterialLook.h"
#include "core/app/RunCommand.h"
#include "core/dialogs/LayerTable.h"
#include "core/engine/ProfileCsv.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "gui/app/MainWindow.h"
#include "gui/app/WallPicture.h"
#include "gui/climate/ClimateChartWindow.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/dialogs/LayerTableModel.h"
#include "gui/results/MaxRHWindow.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/results/ResultsChartWindow.h"
#include "gui/results/TextViewerWindow.h"
#include "gui/run/SolvingWindow.h"
#include "support/Named.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// The six result files of a run, in one fixed order; stopHalfWayThenContinue indexes its sizes
// array by the same position, so sizes[i] always belongs to Extensions[i].
const char* const Extensions[] = {".MOI", ".TEM", ".TE2", ".RH", ".GIA", ".BND"};

// Reads the file as raw bytes so that CR LF line ends survive and the comparison with the batch
// output is byte for byte; a file that cannot be opened gives an empty string, which the callers
// reject with their !ours.empty() checks.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Scripted answers that also let a test look at the windows while a message is up.
struct WatchingPrompts : ScriptedPrompts {
    // Runs the hook first and then hands over to the scripted answer, so a test can look at the
    // windows while the message is up without changing which answer the program gets.
    Answer Show(MsgKind kind, const std::string& text, MsgButtons buttons) override {
        if (OnShow) OnShow(text);
        return ScriptedPrompts::Show(kind, text, buttons);
    }
    // Left empty unless a test sets it; outputFileMessageNamesTheFullPath uses it to read the
    // progress labels at the moment a message appears.
    std::function<void(const std::string&)> OnShow;
};

// The program started in a fresh working folder that holds the small climate file as
// CANADA.CLI and the material list; the process stays in its own folder. Under the classic
// rules, which keep no program directory of their own, the layer table finds the list there too.
struct App {
    // The member initialiser keeps the working folder as it was at start; the copies and both
    // folder settings are done before the window is made, so the window is built on a session that
    // already points into the temporary folder.
    explicit App(EditionRules rules = KeltraRules())
        : processFolder(QDir::currentPath()), s(std::move(rules)) {
        // copy_file with no options throws if the target already exists, so each App needs a
        // folder that holds neither file yet.
        std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", dir.Path() / "CANADA.CLI");
        std::filesystem::copy_file(KELTRA_SOURCE_DIR "/data/Mtrlkeltra.txt", dir.Path() / "Mtrlkeltra.txt");
        // Both folders end in a separator so that names can be joined by plain concatenation;
        // missingClimateFileStartsNoRun builds its expected message as ProgramDirectory +
        // "MISSING.CLI".
        s.State.ProgramDirectory = s.State.InputFolder = dir.Path().string() + "/";
        form = std::make_unique<MainWindow>(s, prompts);
    }
    // The path of a result file under the output name DEFAULT in the temporary folder; for
    // example, Output(".TE2") is <dir>/DEFAULT.TE2. This only holds while the test keeps the
    // default name and folder.
    std::filesystem::path Output(const char* ext) const {
        return dir.Path() / ("DEFAULT" + std::string(ext));
    }
    // std::filesystem::file_size throws if the file is missing, so a test that calls this before a
    // run has written the file ends with an exception.
    std::uintmax_t OutputSize(const char* ext) const { return std::filesystem::file_size(Output(ext)); }
    // Stops the run with the Stop button once the clock has passed `time` [s]; the step count
    // at the click is kept.
    void StopAt(double time) {
        // The timer's parent is the window, so the timer is deleted with it; with interval 0 it
        // fires on every pass of the event loop, which means it can only act while the run lets
        // events be processed.
        auto* timer = new QTimer(form.get());
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, time, timer] {
            // Checking RunActive keeps ticks from before or after the run from doing anything; the
            // step count is stored before the click so that stopHalfWayThenContinue can bound how
            // many steps the run takes after it.
            if (s.Run.RunActive && s.State.SimulationTime > time) {
                stepAtStop = s.Solver.StepCount;
                // Stopping the timer straight after the click means only one click is made, even
                // though the run goes on for some steps before it ends.
                Named<SolvingWindow>(form.get(), "SolveForm")->Button1->click();
                timer->stop();
            }
        });
        timer->start(0);
    }

    // As the first member, it exists before the constructor copies files into it and is destroyed
    // last, after every member that uses its path.
    TempDir dir;
    // Stores the working folder from start-up, so titleAndCaptionsFollowTheCommands can check that
    // opening a data file in another folder leaves it unchanged.
    QString processFolder;
    Session s;
    WatchingPrompts prompts;
    // Declared after s and prompts, which the window is built on, so it is destroyed before them.
    std::unique_ptr<MainWindow> form;
    // Stays at -1 until StopAt's timer clicks Stop; tests check >= 0 to confirm the stop really
    // happened during the run.
    int stepAtStop = -1;
};

} // namespace

// QTest runs each private slot as its own test case; a slot ending in _data supplies rows, and its
// like-named slot runs once for each row.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void startsInAFolderThatWasDeleted();
    void titleAndCaptionsFollowTheCommands();
    void questionsOfTheFileCommands_data();
    void questionsOfTheFileCommands();
    void annualCycleToggleMarksTheDataSetChanged();
    void maxRHToggles();
    void freshRunMatchesTheBatchProgram();
    void classicRunDoesNotDependOnTheProgressTimer();
    void runWithoutGraphicsShowsTheChartAfterwards();
    void stopHalfWayThenContinue();
    void cellProfilesAndTheResultsChart();
    void decisionsAfterARun_data();
    void decisionsAfterARun();
    void missingClimateFileStartsNoRun();
    void resetCalculation();
    void chartMenusAreOffDuringARun();
    void pictureShowsTheCase();
    void outputFileMessageNamesTheFullPath();
    void rhStopIsSaidInTheMaxRHWindow_data();
    void rhStopIsSaidInTheMaxRHWindow();
    void resultWindowsLeaveTheMenuBarFree();
    void pictureDrawsEachLayerByItsMaterial();
};

void TestMainWindow::startUpState() {
    App app;
    MainWindow& f = *app.form;
    // The expected title includes the leading and trailing spaces; UNTITLED.DAT is the name used
    // before any file has been opened or saved.
    QCOMPARE(f.windowTitle(), QStringLiteral(" Keltra - UNTITLED.DAT  "));
    QCOMPARE(app.s.State.ProgramDirectory, app.dir.Path().string() + "/");
    // Checks that the locale in use gives a "." as decimal point, whatever the system's own
    // setting is.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    QVERIFY(app.s.State.DataSaved);
    QVERIFY(!app.s.State.InputChangedSinceRun);
    QVERIFY(app.s.State.RestartPending);
    QCOMPARE(app.s.Input.NumLayers, 1);

    // Captions, access keys, shortcuts, check marks and enabled states of the menu.
    const struct {
        // The menu action found by its object name; the caption, enabled state and check state are
        // compared with this row.
        QAction* action;
        const char* caption;
        bool enabled;
        int checked; // -1: not a check item
    } items[] = {
        {Item(f, "New1"), "&New", true, -1},
        {Item(f, "Open1"), "&Open...", true, -1},
        {Item(f, "Save1"), "&Save", true, -1},
        {Item(f, "SaveAs1"), "Save &As...", true, -1},
        {Item(f, "Exit1"), "E&xit", true, -1},
        {Item(f, "Climatefile1"), "Change climate file - [CANADA.CLI]", true, -1},
        {Item(f, "Useannualcyclicclimate1"), "Use annual cyclic climate", true, 0},
        {Item(f, "solveA"), "Solve - show graphics", true, -1},
        {Item(f, "Solve2"), "Solve - no graphics (quicker)", true, -1},
        {Item(f, "WarncalculationifRH"), "Show max RH in layers", true, 1},
        {Item(f, "StopcalculationifRH"), "Stop calculation if RH=100%", true, 0},
        {Item(f, "ImplicitSolver1"), "Implicit solver (fast)", true, 0},
        {Item(f, "Resettime1"), "Reset calculation", true, -1},
        {Item(f, "Plotfluidtemperatures1"), "Show chart", false, -1},
        {Item(f, "ViewBND1"), "View BND", true, -1},
        {Item(f, "Outputfilename1"), "Change output file - [DEFAULT]", true, -1},
        {Item(f, "About1"), "About", true, -1},
    };
    // Items with checked -1 must not be checkable at all; for the others, 1 means checked and 0
    // means not checked.
    for (const auto& i : items) {
        QCOMPARE(i.action->text(), QString::fromUtf8(i.caption));
        QCOMPARE(i.action->isEnabled(), i.enabled);
        QCOMPARE(i.action->isCheckable(), i.checked >= 0);
        if (i.checked >= 0) QCOMPARE(i.action->isChecked(), i.checked == 1);
    }
    // F9 solves with graphics and F10 without, matching the two Solve captions above.
    QCOMPARE(Item(f, "solveA")->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(Item(f, "Solve2")->shortcut(), QKeySequence(Qt::Key_F10));
    QCOMPARE(Item<QMenu>(f, "File1")->title(), QStringLiteral("&File"));
    // Each input command is offered exactly when its dialog exists.
    const std::pair<QAction*, QDialog*> inputs[] = {
        {Item(f, "Layers"), Named<QDialog>(&f, "LayersForm")},
        {Item(f, "MoistureData1"), Named<QDialog>(&f, "MoistureForm")},
        {Item(f, "Surfaceproperties1"), Named<QDialog>(&f, "FilmForm")},
        {Item(f, "Moisturesupply1"), Named<QDialog>(&f, "MoistureSupplyForm")},
        {Item(f, "Miscellaneousdata1"), Named<QDialog>(&f, "Miscellaneous")},
        {Item(f, "Simulationandprintingtime1"), Named<QDialog>(&f, "Timeform")},
    };
    // Enabled must equal the dialog's existence, so an input command is greyed out exactly when no
    // dialog of that object name exists under the window.
    for (const auto& [action, dialog] : inputs)
        QCOMPARE(action->isEnabled(), dialog != nullptr);
    // None of the result windows and not the climate-reading panel may be visible at start; the
    // panel's text is already set even though it is hidden.
    QVERIFY(!Named<ProfileChartWindow>(&f, "TempForm")->isVisible());
    QVERIFY(!Named<MaxRHWindow>(&f, "WarningForm")->isVisible());
    QVERIFY(!Named<QLabel>(&f, "Panel1")->isVisible());
    QCOMPARE(Named<QLabel>(&f, "Panel1")->text(), QStringLiteral("Reading climate data..."));

    // Start-up, then Exit: no question.
    QVERIFY(f.close());
    // DataSaved was true at start, so closing asks no save question and no message is recorded.
    QVERIFY(app.prompts.Messages.empty());
}

void TestMainWindow::titleAndCaptionsFollowTheCommands() {
    App app;
    MainWindow& f = *app.form;
    TInputData in = app.s.Input;
    in.OutputName = "ROOF";
    in.UseAnnualCyclicClimate = true;
    std::filesystem::create_directories(app.dir.Path() / "cases");
    // Writes the data set in the format of the session's rules into a subfolder; the returned path
    // is then queued as the answer to the next file dialog.
    const std::string path = app.dir.Write("cases/wall.dat", InputDataFileText(in, app.s.Rules));
    app.prompts.Files.push_back(path);
    Item(f, "Open1")->trigger();
    // The title shows the opened file's name in upper case, so "wall.dat" appears as WALL.DAT, and
    // the output name and the annual-cycle check follow the file's contents.
    QCOMPARE(f.windowTitle(), QStringLiteral(" Keltra - WALL.DAT  "));
    QCOMPARE(Item(f, "Outputfilename1")->text(), QStringLiteral("Change output file - [ROOF]"));
    QVERIFY(Item(f, "Useannualcyclicclimate1")->isChecked());
    // Results now land beside the data file; the process's working directory stays.
    QCOMPARE(app.s.State.OutputFolder, (app.dir.Path() / "cases").string() + "/");
    QCOMPARE(QDir::currentPath(), app.processFolder);

    // Choosing out/wall1.moi sets the output name to its upper-cased stem, WALL1, and the output
    // folder to out/; the extension chosen plays no part, and the data set stays saved.
    app.prompts.Files.push_back(app.dir.File("out/wall1.moi"));
    Item(f, "Outputfilename1")->trigger();
    QCOMPARE(Item(f, "Outputfilename1")->text(), QStringLiteral("Change output file - [WALL1]"));
    QCOMPARE(app.s.State.OutputFolder, (app.dir.Path() / "out").string() + "/");
    QVERIFY(app.s.State.DataSaved);

    // The data set is still saved, so New asks nothing and restores the default title, output name
    // and check mark.
    Item(f, "New1")->trigger();
    QCOMPARE(f.windowTitle(), QStringLiteral(" Keltra - UNTITLED.DAT  "));
    QCOMPARE(Item(f, "Outputfilename1")->text(), QStringLiteral("Change output file - [DEFAULT]"));
    QVERIFY(!Item(f, "Useannualcyclicclimate1")->isChecked());
    QVERIFY(app.prompts.Messages.empty());
}

// Menu-level answers to "Save current data?" and the close question.
void TestMainWindow::questionsOfTheFileCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<bool>("goesOn");
    // goesOn says whether the command goes ahead; in the rows without a file, no path is queued,
    // so the save dialog that follows Yes gets no file.
    QTest::newRow("New, Cancel") << "New" << int(Answer::Cancel) << false << false;
    QTest::newRow("New, No") << "New" << int(Answer::No) << false << true;
    QTest::newRow("New, Yes, dialog cancelled") << "New" << int(Answer::Yes) << false << false;
    QTest::newRow("New, Yes, saved") << "New" << int(Answer::Yes) << true << true;
    QTest::newRow("Open, Yes, dialog cancelled") << "Open" << int(Answer::Yes) << false << false;
    QTest::newRow("Exit, Cancel") << "Exit" << int(Answer::Cancel) << false << false;
    QTest::newRow("Exit, No") << "Exit" << int(Answer::No) << false << true;
    QTest::newRow("Exit, Yes, dialog cancelled") << "Exit" << int(Answer::Yes) << false << false;
    QTest::newRow("Exit, Yes, saved") << "Exit" << int(Answer::Yes) << true << true;
}

void TestMainWindow::questionsOfTheFileCommands() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, chooseFile);
    QFETCH(bool, goesOn);
    App app;
    MainWindow& f = *app.form;
    // An input command, closed without a change, marks the data set changed.
    Item(f, "Useannualcyclicclimate1")->trigger();
    QVERIFY(!app.s.State.DataSaved);
    QVERIFY(app.s.State.InputChangedSinceRun);
    // Exactly one answer is queued, because each command is expected to ask exactly one question.
    app.prompts.Answers.push_back(Answer(answer));
    const std::string target = app.dir.File("saved.dat");
    if (chooseFile) app.prompts.Files.push_back(target);

    // Only Exit uses closed, which holds close()'s result: true means the window agreed to close.
    bool closed = false;
    if (command == "New") Item(f, "New1")->trigger();
    if (command == "Open") Item(f, "Open1")->trigger();
    if (command == "Exit") closed = f.close();

    // Exit names the file in its question, while New and Open use a general text; in every row
    // that question is the only message.
    const std::string question =
        command == "Exit" ? "Do you wish to save UNTITLED.DAT?" : "Save current data?";
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>{question});
    QCOMPARE(app.prompts.Messages[0].Buttons, MsgButtons::YesNoCancel);
    // The target file appears only when Yes was answered and a path was supplied to the save
    // dialog.
    QCOMPARE(std::filesystem::exists(target), chooseFile);
    if (answer == int(Answer::Yes)) {
        QVERIFY(app.prompts.Dialogs.size() >= 1);
        QVERIFY(app.prompts.Dialogs[0].Save); // the name is UNTITLED.DAT: Save asks for one
    }
    if (command == "Exit") {
        QCOMPARE(closed, goesOn);
    } else if (command == "Open") {
        QCOMPARE(app.prompts.Dialogs.size(), size_t(1)); // no open dialog after the cancelled save
        // The cancelled save stops Open, so the toggled option is still set in the data.
        QVERIFY(app.s.Input.UseAnnualCyclicClimate);
    } else {
        // If New goes ahead it resets the data set, which clears the option; if it stops, the
        // option stays set; either way the menu check mark follows the data.
        QCOMPARE(!app.s.Input.UseAnnualCyclicClimate, goesOn);
        QCOMPARE(Item(f, "Useannualcyclicclimate1")->isChecked(), app.s.Input.UseAnnualCyclicClimate);
    }
}

void TestMainWindow::annualCycleToggleMarksTheDataSetChanged() {
    App app;
    MainWindow& f = *app.form;
    // The first toggle sets the option and marks the data set both unsaved and changed since the
    // run; the second only clears the option again.
    Item(f, "Useannualcyclicclimate1")->trigger();
    QVERIFY(Item(f, "Useannualcyclicclimate1")->isChecked());
    QVERIFY(app.s.Input.UseAnnualCyclicClimate);
    QVERIFY(!app.s.State.DataSaved);
    QVERIFY(app.s.State.InputChangedSinceRun);
    Item(f, "Useannualcyclicclimate1")->trigger();
    QVERIFY(!app.s.Input.UseAnnualCyclicClimate);
}

void TestMainWindow::maxRHToggles() {
    App app;
    MainWindow& f = *app.form;
    // Max RH is shown by default (checked at start), so the first trigger turns it off and hides
    // the window, and the second brings both back.
    Item(f, "WarncalculationifRH")->trigger();
    QVERIFY(!app.s.State.ShowMaxRH);
    QVERIFY(!Named<MaxRHWindow>(&f, "WarningForm")->isVisible());
    Item(f, "WarncalculationifRH")->trigger();
    QVERIFY(app.s.State.ShowMaxRH);
    QVERIFY(Named<MaxRHWindow>(&f, "WarningForm")->isVisible());
    Item(f, "StopcalculationifRH")->trigger();
    QVERIFY(app.s.State.StopAtRH100);
    QVERIFY(Item(f, "StopcalculationifRH")->isChecked());
    // The solver is chosen for the next fresh start, and is not part of the data set.
    QCOMPARE(Item(f, "ImplicitSolver1")->objectName(), QStringLiteral("ImplicitSolver1"));
    // The explicit solver is the default; switching it leaves InputChangedSinceRun false, so a
    // later Solve gets no input-changed question from it.
    QVERIFY(app.s.State.Solver == SolverKind::Explicit);
    Item(f, "ImplicitSolver1")->trigger();
    QVERIFY(app.s.State.Solver == SolverKind::Implicit);
    QVERIFY(!app.s.State.InputChangedSinceRun);
    Item(f, "ImplicitSolver1")->trigger();
    QVERIFY(app.s.State.Solver == SolverKind::Explicit);
}

void TestMainWindow::freshRunMatchesTheBatchProgram() {
    App app;
    MainWindow& f = *app.form;
    bool chartShownDuringRun = false;
    QTimer watch;
    // Samples the chart's visibility on every pass of the event loop, but only while a run is
    // active; trigger returns only after the run has ended, as the checks that follow assume.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (app.s.Run.RunActive)
            chartShownDuringRun =
                chartShownDuringRun || Named<ProfileChartWindow>(&f, "TempForm")->isVisible();
    });
    watch.start(0);
    Item(f, "solveA")->trigger();
    watch.stop();

    QVERIFY(app.prompts.Messages.empty());
    QVERIFY(chartShownDuringRun);
    QVERIFY(Named<ProfileChartWindow>(&f, "TempForm")->isVisible());
    QVERIFY(!Named<SolvingWindow>(&f, "SolveForm")->isVisible());
    QVERIFY(Item(f, "Plotfluidtemperatures1")->isEnabled());
    // After the run the solving window is hidden and its button reads Cancel; its progress shows
    // 100 %.
    QCOMPARE(Named<SolvingWindow>(&f, "SolveForm")->Button1->text(), QStringLiteral("Cancel"));
    QVERIFY(!app.s.State.RestartPending);
    QVERIFY(app.s.State.SimulationTime >= app.s.Input.Stoptime);
    QCOMPARE(Named<SolvingWindow>(&f, "SolveForm")->Done->text(), QStringLiteral("100 %"));
    QCOMPARE(Named<SolvingWindow>(&f, "SolveForm")->time1->text(),
             QString::fromStdString(ProgressTexts(app.s).time1));
    // The chart title gives the end time in days and hours: 70 days × 24 = 1680 h.
    QCOMPARE(Named<ProfileChartWindow>(&f, "TempForm")->Shown().Title, "t=70 days  (1680 h)");
    // The moisture let in from the room shows in the max-RH window.
    QVERIFY(Named<MaxRHWindow>(&f, "WarningForm")->isVisible());
    QVERIFY(Named<MaxRHWindow>(&f, "WarningForm")->MaxRHStr->text().startsWith(QStringLiteral("Max RH=")));

    // The same case through keltra-batch gives the same six files, byte for byte.
    const std::string dat = app.dir.Write("case.dat", InputDataFileText(app.s.Input, app.s.Rules));
    const auto batchOut = app.dir.Path() / "batch";
    QProcess batch;
    // The climate folder given is the temporary folder holding CANADA.CLI; the results go to a
    // separate batch folder so they do not overwrite the window's files.
    batch.start(QStringLiteral(KELTRA_BIN_DIR "/keltra-batch"),
                {QStringLiteral("run"), QString::fromStdString(dat), QStringLiteral("--climate-dir"),
                 QString::fromStdString(app.dir.Path().string()), QStringLiteral("--out"),
                 QString::fromStdString(batchOut.string()), QStringLiteral("--quiet")});
    // Waits at most 120000 ms, two minutes, and fails if the batch run has not finished by then or
    // exits non-zero.
    QVERIFY(batch.waitForFinished(120000));
    QCOMPARE(batch.exitCode(), 0);
    for (const char* ext : Extensions) {
        const std::string ours = ReadAll(app.Output(ext));
        QVERIFY2(!ours.empty(), ext);
        // QVERIFY2 names the extension of the first file that differs.
        QVERIFY2(ours == ReadAll(batchOut / ("DEFAULT" + std::string(ext))), ext);
    }
    // Eleven print-outs after the title line and the TE2 header.
    const std::string tem = ReadAll(app.Output(".TEM"));
    QCOMPARE(std::count(tem.begin(), tem.end(), '\n'), 12);
}

// The classic edition's moisture step limit follows the surface temperatures at fixed points
// of the run, not at the ticks of the progress timer: with the timer ticking as often as it
// can, the program still writes what keltra-batch writes, byte for byte.
void TestMainWindow::classicRunDoesNotDependOnTheProgressTimer() {
    // The classic edition's rules; COLD.CLI is put into the same temporary folder that the batch
    // run later gets as its climate folder.
    App app(OstrumRules());
    MainWindow& f = *app.form;
    std::filesystem::copy_file(KELTRA_TEST_DATA "/cases/classic/COLD.CLI", app.dir.Path() / "COLD.CLI");
    // The classic end-to-end case with ten times the vapour diffusivity: the moisture step
    // limit, and with it the stored temperature, sets the time step.
    app.prompts.Files.push_back(KELTRA_TEST_DATA "/cases/classic/CASE.DAT");
    // The first Open reads the classic case; its layers, with Dv multiplied by ten, are written to
    // WET.DAT, and the second Open loads that file so the window and the batch program read the
    // same file.
    Item(f, "Open1")->trigger();
    TInputData wet = app.s.Input;
    for (int j = 1; j <= wet.NumLayers; ++j)
        wet.Layer[j].Dv *= 10;
    const std::string dat = app.dir.Write("WET.DAT", InputDataFileText(wet, app.s.Rules));
    app.prompts.Files.push_back(dat);
    Item(f, "Open1")->trigger();
    // Results land beside the last opened data file, WET.DAT in the temporary folder, so the
    // CLASSIC files are read from there.
    QCOMPARE(app.s.Input.OutputName, std::string("CLASSIC"));
    // Interval 0 makes the progress timer tick as often as the event loop allows, as often as it
    // can during the run.
    Named<SolvingWindow>(&f, "SolveForm")->Timer2->setInterval(0);
    Item(f, "Solve2")->trigger();
    QVERIFY(app.prompts.Messages.empty());
    QVERIFY(app.s.State.SimulationTime >= app.s.Input.Stoptime);

    const auto batchOut = app.dir.Path() / "batch";
    QProcess batch;
    batch.start(QStringLiteral(KELTRA_BIN_DIR "/keltra-batch"),
                {QStringLiteral("run"), QString::fromStdString(dat), QStringLiteral("--edition"),
                 QStringLiteral("ostrum"), QStringLiteral("--climate-dir"),
                 QString::fromStdString(app.dir.Path().string()), QStringLiteral("--out"),
                 QString::fromStdString(batchOut.string()), QStringLiteral("--quiet")});
    QVERIFY(batch.waitForFinished(120000));
    QCOMPARE(batch.exitCode(), 0);
    for (const char* ext : Extensions) {
        const std::string ours = ReadAll(app.dir.Path() / ("CLASSIC" + std::string(ext)));
        QVERIFY2(!ours.empty(), ext);
        QVERIFY2(ours == ReadAll(batchOut / ("CLASSIC" + std::string(ext))), ext);
    }
}

void TestMainWindow::runWithoutGraphicsShowsTheChartAfterwards() {
    App app;
    MainWindow& f = *app.form;
    bool chartShownDuringRun = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (app.s.Run.RunActive)
            chartShownDuringRun =
                chartShownDuringRun || Named<ProfileChartWindow>(&f, "TempForm")->isVisible();
    });
    watch.start(0);
    Item(f, "Solve2")->trigger();
    watch.stop();
    // Solve2 turns graphics off, so the chart stays hidden for the whole run and appears only once
    // it has finished.
    QVERIFY(!app.s.State.ShowGraphics);
    QVERIFY(!chartShownDuringRun);
    QVERIFY(Named<ProfileChartWindow>(&f, "TempForm")->isVisible());
    QCOMPARE(Named<ProfileChartWindow>(&f, "TempForm")->Series1->count(), 5 + 2);
}

void TestMainWindow::stopHalfWayThenContinue() {
    App app;
    MainWindow& f = *app.form;
    // 3.0e6 s is about 34.7 days, well before the end at t=70 days, so the stop comes halfway
    // through the run.
    app.StopAt(3.0e6);
    Item(f, "solveA")->trigger();
    QVERIFY(app.stepAtStop >= 0);
    // The click is served within the next thousand steps and ends the run after its step.
    QVERIFY(app.s.Solver.StepCount - app.stepAtStop <= 1000);
    QVERIFY(app.s.State.SimulationTime < app.s.Input.Stoptime);
    QVERIFY(!app.s.Run.RunActive);
    QVERIFY(!Named<SolvingWindow>(&f, "SolveForm")->isVisible());
    // The sizes are taken at the stop; the continued run must then add to every one of the six
    // files rather than rewrite them.
    std::uintmax_t sizes[6];
    for (int i = 0; i < 6; ++i)
        sizes[i] = app.OutputSize(Extensions[i]);

    Item(f, "solveA")->trigger(); // nothing changed: no question, the run continues
    QVERIFY(app.prompts.Messages.empty());
    QVERIFY(app.s.State.SimulationTime >= app.s.Input.Stoptime);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(app.OutputSize(Extensions[i]) > sizes[i], Extensions[i]);
}

// "Plot results..." after the view items; the results chart open during a run reloads when it
// ends; "Write cell profiles (CSV)" writes one row per cell and print-out beside the six files.
void TestMainWindow::cellProfilesAndTheResultsChart() {
    App app;
    MainWindow& f = *app.form;
    const auto items = Item<QMenu>(f, "Output1")->actions();
    // The index check places Plot results directly after View BND in the Output menu; writing cell
    // profiles is off by default.
    QCOMPARE(items.indexOf(Item(f, "Plotresults1")), items.indexOf(Item(f, "ViewBND1")) + 1);
    QCOMPARE(Item(f, "Plotresults1")->text(), QStringLiteral("Plot results..."));
    QVERIFY(!Item(f, "Writecellprofiles1")->isChecked());

    // Opened before any run, the chart lists problems for the missing files, but Copy to clipboard
    // is still enabled.
    Item(f, "Plotresults1")->trigger();
    QVERIFY(Named<ResultsChartWindow>(&f, "ResultsChartWindow")->isVisible());
    QVERIFY(!Named<ResultsChartWindow>(&f, "ResultsChartWindow")
                 ->Problems()
                 .empty()); // no run yet: the files are missing
    QVERIFY(Named<ResultsChartWindow>(&f, "ResultsChartWindow")->Copytoclipboard1->isEnabled());

    // The results go to another folder than the process's working directory: the profiles
    // land beside the six files there, and the chart reads them from there.
    const auto out = app.dir.Path() / "out";
    std::filesystem::create_directory(out);
    std::filesystem::copy_file(app.dir.Path() / "CANADA.CLI", out / "CANADA.CLI");
    app.prompts.Files.push_back((out / "DEFAULT.MOI").string());
    Item(f, "Outputfilename1")->trigger();
    QCOMPARE(app.s.State.OutputFolder, out.string() + "/");

    // Turns on profile writing before the run, so the CSV file is written alongside the six result
    // files.
    Item(f, "Writecellprofiles1")->trigger();
    Item(f, "Solve2")->trigger();
    QVERIFY(app.s.State.SimulationTime >= app.s.Input.Stoptime);
    QVERIFY2(Named<ResultsChartWindow>(&f, "ResultsChartWindow")->Problems().empty(),
             Named<ResultsChartWindow>(&f, "ResultsChartWindow")->Problems().front().c_str());
    QCOMPARE(Named<ResultsChartWindow>(&f, "ResultsChartWindow")->SeriesNames().size(), 17);
    // The run wrote into out/, so neither the TE2 file nor the profiles appear in the temporary
    // folder's root.
    QVERIFY(!std::filesystem::exists(app.Output(".TE2")));
    QVERIFY(!std::filesystem::exists(app.dir.Path() / "DEFAULT-PROFILES.CSV"));
    const std::string csv = ReadAll(out / "DEFAULT-PROFILES.CSV");
    // 1 + 5 × 11 = 56 newlines: one header line, then one row for each of 5 cells at each of 11
    // print-outs.
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 1 + 5 * 11);
    QVERIFY(csv.rfind(ProfileCsvHeader, 0) == 0);
}

// After a run, the Solve commands ask and decide between a fresh start and a continuation.
void TestMainWindow::decisionsAfterARun_data() {
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("inputChanged");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("result"); // "fresh", "continued" or "none"
    const QString finishedQ = QString::fromUtf8(SimulationFinishedQuestion);
    const QString changedQ = QString::fromUtf8(InputChangedQuestion);
    // A stopped run with unchanged input continues without a question; a finished run with Cancel
    // runs nothing at all.
    QTest::newRow("stopped, unchanged") << false << false << 0 << QString() << "continued";
    QTest::newRow("stopped, changed, No") << false << true << int(Answer::No) << changedQ << "continued";
    QTest::newRow("stopped, changed, Yes") << false << true << int(Answer::Yes) << changedQ << "fresh";
    QTest::newRow("finished, Cancel") << true << false << int(Answer::Cancel) << finishedQ << "none";
    QTest::newRow("finished, Yes") << true << false << int(Answer::Yes) << finishedQ << "fresh";
}

void TestMainWindow::decisionsAfterARun() {
    QFETCH(bool, finished);
    QFETCH(bool, inputChanged);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, result);
    App app;
    MainWindow& f = *app.form;
    // Only the rows whose run is meant to be unfinished stop it by button at 3.0e6 s.
    if (!finished) app.StopAt(3.0e6);
    Item(f, "solveA")->trigger();
    QCOMPARE(app.s.State.SimulationTime >= app.s.Input.Stoptime, finished);
    // Two toggles leave the data as it was but still mark it changed, so the input-changed
    // question follows even with no net change.
    if (inputChanged) {
        Item(f, "Useannualcyclicclimate1")->trigger();
        Item(f, "Useannualcyclicclimate1")->trigger();
    }
    const std::string te2Before = ReadAll(app.Output(".TE2"));
    const double clockBefore = app.s.State.SimulationTime;
    // An answer is queued only in rows that expect a question; rows without one queue nothing.
    if (!question.isEmpty()) app.prompts.Answers.push_back(Answer(answer));

    Item(f, "solveA")->trigger();

    QCOMPARE(app.prompts.Texts(), question.isEmpty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{question.toStdString()});
    if (!question.isEmpty()) QCOMPARE(app.prompts.Messages[0].Kind, MsgKind::Confirmation);
    const std::string te2After = ReadAll(app.Output(".TE2"));
    // For "none", the TE2 file and the clock stay as they were; for "continued", the new file
    // begins with the old bytes and is longer.
    if (result == "none") {
        QCOMPARE(te2After, te2Before);
        QCOMPARE(app.s.State.SimulationTime, clockBefore);
    } else if (result == "continued") {
        QVERIFY(te2After.size() > te2Before.size());
        QCOMPARE(te2After.substr(0, te2Before.size()), te2Before);
        QVERIFY(app.s.State.SimulationTime >= app.s.Input.Stoptime);
    } else {
        // Rewritten from the start: the same files as an uninterrupted fresh run.
        QVERIFY(te2After.rfind("\r\nN:\r\n", 0) == 0);
        QCOMPARE(std::count(te2After.begin(), te2After.end(), '\n'), std::ptrdiff_t(6 + 11));
    }
    // Every run that starts clears InputChangedSinceRun; only the row where no run starts may keep
    // it set.
    QVERIFY(!app.s.State.InputChangedSinceRun || result == "none");
}

void TestMainWindow::missingClimateFileStartsNoRun() {
    App app;
    MainWindow& f = *app.form;
    app.s.Input.ClimateFileName = "MISSING.CLI";
    Item(f, "solveA")->trigger();
    // The expected path is ProgramDirectory + the file name, so the climate file is looked for in
    // the program directory.
    const std::string expected =
        "Climate file " + app.s.State.ProgramDirectory + "MISSING.CLI does not exist!";
    const auto texts = app.prompts.Texts();
    // The text is looked for among all the messages rather than compared with the whole list, so
    // other messages may come with it.
    QVERIFY(std::find(texts.begin(), texts.end(), expected) != texts.end());
    for (const char* ext : Extensions)
        QVERIFY2(!std::filesystem::exists(app.Output(ext)), ext);
    QVERIFY(!Item(f, "Plotfluidtemperatures1")->isEnabled());
    QVERIFY(!Named<ProfileChartWindow>(&f, "TempForm")->isVisible());
    QVERIFY(!Named<QLabel>(&f, "Panel1")->isVisible());
    // Without a run, RestartPending stays set, the clock stays at 0 and no result file is created.
    QVERIFY(app.s.State.RestartPending);
    QCOMPARE(app.s.State.SimulationTime, 0.0);
}

void TestMainWindow::resetCalculation() {
    App app;
    MainWindow& f = *app.form;
    app.StopAt(3.0e6);
    Item(f, "solveA")->trigger();
    const double stopped = app.s.State.SimulationTime;
    // Assigning replaces the queue instead of adding to it, so each trigger gets exactly one
    // answer; No leaves the clock and RestartPending as the stopped run left them.
    app.prompts.Answers = {Answer::No};
    Item(f, "Resettime1")->trigger();
    QCOMPARE(app.s.State.SimulationTime, stopped);
    QVERIFY(!app.s.State.RestartPending);
    app.prompts.Answers = {Answer::Yes};
    Item(f, "Resettime1")->trigger();
    // Two identical reset questions, one for each trigger; Yes sets the clock to 0 and sets
    // RestartPending.
    QCOMPARE(app.prompts.Texts(),
             (std::vector<std::string>{ResetCalculationQuestion, ResetCalculationQuestion}));
    QCOMPARE(app.s.State.SimulationTime, 0.0);
    QVERIFY(app.s.State.RestartPending);
    // The next Solve is a fresh start without a question.
    Item(f, "solveA")->trigger();
    // The count stays at two, because the Solve after a reset asks nothing; the TE2 file then has
    // the same newline count as a fresh run.
    QCOMPARE(app.prompts.Messages.size(), size_t(2));
    const std::string te2 = ReadAll(app.Output(".TE2"));
    QCOMPARE(std::count(te2.begin(), te2.end(), '\n'), std::ptrdiff_t(6 + 11));
}

void TestMainWindow::chartMenusAreOffDuringARun() {
    App app;
    MainWindow& f = *app.form;
    int watched = 0, enabledDuringRun = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Counts only the ticks during a run; watched > 0 shows the check really ran at least
        // once.
        if (!app.s.Run.RunActive) return;
        ++watched;
        if (Named<ProfileChartWindow>(&f, "TempForm")->menuBar()->isEnabled()) ++enabledDuringRun;
    });
    watch.start(0);
    Item(f, "solveA")->trigger();
    watch.stop();
    QVERIFY(watched > 0);
    QCOMPARE(enabledDuringRun, 0);
    QVERIFY(Named<ProfileChartWindow>(&f, "TempForm")->menuBar()->isEnabled());
}

void TestMainWindow::pictureShowsTheCase() {
    App app;
    MainWindow& f = *app.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The picture of the default case, kept to compare with the picture after the edit and after
    // New.
    const QImage defaults = f.centralWidget()->grab().toImage();

    // A thicker layer through the mesh and material dialog: the picture follows.
    QTimer editor;
    // The trigger below does not return while the modal dialog is open, so a timer polling every
    // 10 ms looks for the dialog and edits it.
    QObject::connect(&editor, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<LayerTableDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopping first makes the edit happen only once, whatever happens with later ticks.
        editor.stop();
        // Model row 0 is the first layer, which the data holds as Layer[1]; the length becomes
        // 0.02 m, down from the default 0.1 m.
        dialog->Model()->setData(dialog->Model()->index(0, ColLength), 0.02, Qt::EditRole);
        // Clicking BitBtn2 closes the dialog with the change kept, as the check on Layer[1].Length
        // that follows shows.
        dialog->BitBtn2->click();
    });
    editor.start(10);
    Item(f, "MoistureData1")->trigger();
    QCOMPARE(app.s.Input.Layer[1].Length, 0.02);
    const QImage thinner = f.centralWidget()->grab().toImage();
    QVERIFY(thinner != defaults);

    // New brings the default case back, and its picture.
    app.prompts.Answers.push_back(Answer::No); // "Save current data?"
    Item(f, "New1")->trigger();
    QCOMPARE(app.s.Input.Layer[1].Length, 0.1);
    // New restores the default case, and with it the exact default picture, pixel for pixel.
    QCOMPARE(f.centralWidget()->grab().toImage(), defaults);
}

// Started in a folder deleted meanwhile, the program works in the home folder instead of
// aborting.
void TestMainWindow::startsInAFolderThatWasDeleted() {
    const QString saved = QDir::currentPath();
    {
        // The TempDir is destroyed at the end of this block, so its folder is deleted while it is
        // still the current directory.
        TempDir gone;
        QDir::setCurrent(QString::fromStdString(gone.Path().string()));
    }
    // A bare session and prompts with no App, so no folder is set before the window is made.
    Session s(KeltraRules());
    ScriptedPrompts prompts;
    {
        // The window lives in its own block so it is destroyed before the working directory is put
        // back.
        MainWindow form(s, prompts);
        QCOMPARE(s.State.OutputFolder, QDir::homePath().toStdString() + "/");
        QCOMPARE(s.State.InputFolder, s.State.OutputFolder);
    }
    QDir::setCurrent(saved);
}

void TestMainWindow::outputFileMessageNamesTheFullPath() {
    App app;
    MainWindow& f = *app.form;
    Item(f, "solveA")->trigger();
    QCOMPARE(Named<SolvingWindow>(&f, "SolveForm")->Done->text(), QStringLiteral("100 %"));
    // A folder where the TE2 file should go: the next fresh start cannot create it.
    std::filesystem::remove(app.Output(".TE2"));
    // A folder with the TE2 file's name takes the file's place, so creating the file must fail at
    // the next fresh start.
    std::filesystem::create_directory(app.Output(".TE2"));
    QString doneAtMessage, iterAtMessage;
    app.prompts.OnShow = [&](const std::string& text) {
        // rfind(..., 0) == 0 is a prefix test, so only the "Output file" message records the
        // labels.
        if (text.rfind("Output file", 0) != 0) return;
        doneAtMessage = Named<SolvingWindow>(&f, "SolveForm")->Done->text();
        iterAtMessage = Named<SolvingWindow>(&f, "SolveForm")->Iter->text();
    };
    // Yes answers the finished-simulation question and asks for a fresh start, which then hits the
    // folder.
    app.prompts.Answers.push_back(Answer::Yes); // "Simulation is finished. ..."
    Item(f, "solveA")->trigger();
    const std::string folder = app.dir.Path().string();
    QCOMPARE(app.prompts.Texts().back(),
             "Output file " + folder +
                 "/DEFAULT.TE2 cannot be created: it is a folder, not a file. The run does not start.");
    // The progress labels already show 0 % and 0 when the message is up, so nothing from the
    // previous run is still shown.
    QCOMPARE(doneAtMessage, QStringLiteral("0 %"));
    QCOMPARE(iterAtMessage, QStringLiteral("0"));
}

void TestMainWindow::rhStopIsSaidInTheMaxRHWindow_data() {
    QTest::addColumn<bool>("tracked");
    QTest::newRow("max RH shown") << true;
    QTest::newRow("max RH not shown") << false;
}

void TestMainWindow::rhStopIsSaidInTheMaxRHWindow() {
    QFETCH(bool, tracked);
    App app;
    MainWindow& f = *app.form;
    // A layer at capillary saturation passes RH 99.9 % in the first step.
    app.s.Input.Layer[1].Wstart = app.s.Input.Layer[1].W2;
    // The RH stop is off by default and is turned on; in the untracked row, the max RH display, on
    // by default, is turned off.
    Item(f, "StopcalculationifRH")->trigger();
    if (!tracked) Item(f, "WarncalculationifRH")->trigger();
    QVERIFY(app.s.State.StopAtRH100);
    QCOMPARE(app.s.State.ShowMaxRH, tracked);
    Item(f, "solveA")->trigger();
    // The run ends early, at t=0, through the RH stop and not at the stop time, and no message box
    // is shown for it.
    QVERIFY(app.s.State.SimulationTime < app.s.Input.Stoptime);
    QVERIFY(app.prompts.Messages.empty()); // no box
    QVERIFY(Named<MaxRHWindow>(&f, "WarningForm")->isVisible());
    QVERIFY(!Named<MaxRHWindow>(&f, "WarningForm")->stopLine->isHidden());
    const QString line = Named<MaxRHWindow>(&f, "WarningForm")->stopLine->text();
    // The prefix is the same in both rows; only in the tracked row is the whole text checked, with
    // x=0.01 m.
    QVERIFY2(line.startsWith(QStringLiteral("Stopped: RH above 99.9 % at t=0 days (0 h), x=0.0")),
             qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" m (layer 1)")), qPrintable(line));
    if (tracked)
        QCOMPARE(line, QStringLiteral("Stopped: RH above 99.9 % at t=0 days (0 h), x=0.01 m (layer 1)"));
    // The line fits the window.
    QTRY_VERIFY(Named<MaxRHWindow>(&f, "WarningForm")->stopLine->sizeHint().width() <=
                Named<MaxRHWindow>(&f, "WarningForm")->stopLine->width());

    // A run stopped with the Stop button says nothing of the kind; a fresh start clears the line.
    app.s.Input.Layer[1].Wstart = app.s.Input.Layer[1].W1;
    app.prompts.Answers.push_back(Answer::Yes); // "Input data might have been changed. ..."
    app.s.State.InputChangedSinceRun = true;
    app.StopAt(86400);
    Item(f, "solveA")->trigger();
    QVERIFY(Named<MaxRHWindow>(&f, "WarningForm")->stopLine->isHidden());
}

namespace {

// Whether the material's own colour shows near the top of the band (between hatch lines).
bool BandShows(const QImage& image, const QRectF& band, const MaterialLook& look) {
    // Builds the material's colour from its RGB fields.
    const QColor colour(look.Red, look.Green, look.Blue);
    // Samples 6 rows, 3 to 8 px below the band's top, and 5 columns around its centre, 30 pixels
    // in all; one exact match is enough, so hatch lines over some of them do no harm.
    for (int dy = 3; dy < 9; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (QColor(image.pixel(int(band.center().x()) + dx, int(band.top()) + dy)) == colour) return true;
    return false;
}

} // namespace

// A lone gypsum board is drawn as gypsum, not as the brick the first place once meant; twenty
// thin layers each keep a band of their own in their material's colour.
void TestMainWindow::pictureDrawsEachLayerByItsMaterial() {
    App app;
    MainWindow& f = *app.form;
    // A fixed 900 × 600 window gives twenty bands room to be checked.
    f.resize(900, 600);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* picture = qobject_cast<WallPicture*>(f.centralWidget());
    QVERIFY(picture);
    // The layers are edited directly in the session, with no dialog; each grab repaints from the
    // edited data.
    TInputData& in = app.s.Input;
    in.NumLayers = 1;
    in.Layer[1].MaterialName.Text = "Gypsum board";
    in.Layer[1].Capacity = 850000;
    QImage image = picture->grab().toImage();
    // Built from the same name and capacity as the layer; the Brick look serves as a second check
    // that the band does not show a different material's colour.
    const MaterialLook gypsum = LookOfMaterial("Gypsum board", 850000);
    QVERIFY(BandShows(image, picture->BandRects()[0], gypsum));
    QVERIFY(!BandShows(image, picture->BandRects()[0], LookOfMaterial("Brick", 1800000)));

    in.NumLayers = 20;
    // Every layer is a 1 mm copy of layer 1, with odd layers gypsum and even ones mineral wool;
    // band index i is layer i + 1, so even indexes are gypsum.
    for (int i = 1; i <= 20; ++i) {
        in.Layer[i] = in.Layer[1];
        in.Layer[i].Length = 0.001;
        in.Layer[i].MaterialName.Text = i % 2 ? "Gypsum board" : "Mineral wool";
        in.Layer[i].Capacity = i % 2 ? 850000 : 16800;
    }
    image = picture->grab().toImage();
    const std::vector<QRectF> bands = picture->BandRects();
    QCOMPARE(bands.size(), std::size_t(20));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Each band is at least 14 px wide even at 1 mm, and each starts no further left than the
        // end of the band before it, allowing 1e-9 for rounding.
        QVERIFY(bands[i].width() >= 14);
        if (i > 0) QVERIFY(bands[i].left() >= bands[i - 1].right() - 1e-9);
        const MaterialLook look = i % 2 ? LookOfMaterial("Mineral wool", 16800) : gypsum;
        // The failure message gives the 1-based layer number.
        QVERIFY2(BandShows(image, bands[i], look), qPrintable(QString::number(i + 1)));
    }
}

// The viewer and the two charts stay on top of the main window: they open below its menu bar.
void TestMainWindow::resultWindowsLeaveTheMenuBarFree() {
    App app;
    app.form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(app.form.get()));
    // The menu bar's rectangle in global coordinates, so it can be compared with the frames of
    // top-level windows.
    const QRect bar(app.form->menuBar()->mapToGlobal(QPoint(0, 0)), app.form->menuBar()->size());
    // The available geometry leaves out the screen areas reserved by the desktop.
    const QRect screen = app.form->screen()->availableGeometry();
    const std::pair<const char*, QWidget*> windows[] = {
        {"viewer", Named<TextViewerWindow>(app.form.get(), "OutPutForm")},
        {"results chart", Named<ResultsChartWindow>(app.form.get(), "ResultsChartWindow")},
        {"climate chart", Named<ClimateChartWindow>(app.form.get(), "ClimChartForm")}};
    // Each window is shown, checked to stay clear of the bar and fully on screen, then hidden
    // again before the next one.
    for (const auto& [name, w] : windows) {
        w->show();
        QVERIFY2(!w->frameGeometry().intersects(bar), name);
        QVERIFY2(screen.contains(w->frameGeometry()), name);
        w->hide();
    }
}

// QTEST_MAIN supplies a main() that creates the application and runs every private slot; the moc
// include adds the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
