/*
 * Builds the program's main window from a MainWindowEdition: a menu bar, a status label over the
 * central picture, and every secondary window, each created once. The constructor runs in a fixed
 * order: the menu first, then the session's folders and defaults, then the windows and the input
 * dialogs (which insert their actions into the Input menu), then the signal wiring, and last
 * showState. Menu actions land in handlers that write the Session's State or Input and announce
 * what changed through m_events; connectViews turns those announcements into title, picture and
 * results chart updates. File commands are handed to DataFileCommands, which calls back through
 * three lambdas. The Solve commands fill RunViews callbacks and a CaseRequest and pass both to
 * RunCase, with SolvingWindow hosting the loop.
 */
#include "gui/app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <numeric>

#include "core/app/CaseRun.h"
#include "core/app/ClimateCommands.h"
#include "core/app/RHStopNotice.h"
#include "core/app/RunCommand.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "core/session/FileNames.h"
#include "gui/app/WallPicture.h"
#include "gui/climate/ClimateChartWindow.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/printing/ChartCommands.h"
#include "gui/results/MaxRHWindow.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/results/ResultsChartWindow.h"
#include "gui/results/TextViewerWindow.h"
#include "gui/run/SolvingWindow.h"

// The three callbacks dereference windows that createWindows makes later in this constructor, so
// they may only run once construction has finished.
MainWindow::MainWindow(Session& s, UserPrompts& prompts, const MainWindowEdition& edition, QWidget* parent)
    : QMainWindow(parent), m_s(s), m_prompts(prompts), m_edition(edition),
      m_commands(
          s, prompts,
          FileCommandViews{[this] { hideViewers(); }, [this] { resetWindows(); }, [this] { showState(); }}) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromUtf8(m_edition.DesignCaption));
    // The size is set before centring because the centring uses width() and height(); with an
    // available area centred at (960, 520), the top-left lands at (960 - 272, 520 - 187) = (688,
    // 333).
    resize(544, 375);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // Without the picture a plain QWidget still fills the client area, so the status label always
    // has a parent and resizeEvent always has a size to measure.
    picture = m_edition.ShowPicture ? new WallPicture(m_s.Input, this) : new QWidget(this);
    setCentralWidget(picture);
    // The label is a child of the client widget, not of the main window, so its geometry is in the
    // picture's coordinates and the menu bar never covers it.
    climateStatus = new QLabel(QStringLiteral("Reading climate data..."), picture);
    climateStatus->setObjectName(QStringLiteral("Panel1"));
    climateStatus->setAlignment(Qt::AlignCenter);
    climateStatus->setFrameStyle(QFrame::Panel | QFrame::Raised);
    climateStatus->setAutoFillBackground(true);
    climateStatus->hide();

    // createMenu must come first: FormCreate reaches updateTitle through SetCurrentFileName, which
    // rewrites the captions of Outputfilename1 and Climatefile1, and createInputCommands inserts
    // above m_climateSeparator. showState comes after connectViews so that its InputData
    // notification reaches the title and picture handlers.
    createMenu();
    FormCreate();
    createWindows();
    connectCommands();
    connectViews();
    showState();
}

void MainWindow::createMenu() {
    // Every action gets an object name as well as a caption, so it can be found with findChild by
    // that name.
    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    // Captured by reference so it can reuse the item lambda; the check mark set here is only a
    // starting value, since showState later overwrites it from the session.
    auto check = [&](QMenu* menu, const char* name, const char* caption, bool checked) {
        QAction* a = item(menu, name, caption);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };

    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    New1 = item(File1, "New1", "&New");
    Open1 = item(File1, "Open1", "&Open...");
    Save1 = item(File1, "Save1", "&Save");
    SaveAs1 = item(File1, "SaveAs1", "Save &As...");
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = item(File1, "Exit1", "E&xit");

    // The input dialog commands come above N4 once the dialogs exist (addInputCommand).
    Input1 = menuBar()->addMenu(QStringLiteral("Input"));
    Input1->setObjectName(QStringLiteral("Input1"));
    m_climateSeparator = Input1->addSeparator();
    m_climateSeparator->setObjectName(QStringLiteral("N4"));
    Climatefile1 = item(Input1, "Climatefile1", "Climate file");
    Validate1 = item(Input1, "Validate1", "Validate climate file");
    // The caption for the text view of the climate file comes from the edition; only the chart
    // view is optional.
    Viewclimatefile1 = item(Input1, "Viewclimatefile1", m_edition.ViewClimateCaption);
    if (m_edition.ClimateChart)
        Viewclimatefilechart1 = item(Input1, "Viewclimatefilechart1", "View climate file (chart)");
    Useannualcyclicclimate1 = check(Input1, "Useannualcyclicclimate1", "Use annual cyclic climate", false);
    if (m_edition.MaterialList) {
        Input1->addSeparator()->setObjectName(QStringLiteral("N7"));
        Editmateriallist1 = item(Input1, "Editmateriallist1", "Edit material list");
    }

    Solve1 = menuBar()->addMenu(QStringLiteral("Solve"));
    Solve1->setObjectName(QStringLiteral("Solve1"));
    solveA = item(Solve1, "solveA", "Solve - show graphics");
    solveA->setShortcut(QKeySequence(Qt::Key_F9));
    Solve2 = item(Solve1, "Solve2", "Solve - no graphics (quicker)");
    Solve2->setShortcut(QKeySequence(Qt::Key_F10));
    Solve1->addSeparator()->setObjectName(QStringLiteral("N6"));
    WarncalculationifRH = check(Solve1, "WarncalculationifRH", "Show max RH in layers", true);
    StopcalculationifRH = check(Solve1, "StopcalculationifRH", "Stop calculation if RH=100%", false);
    if (m_edition.ImplicitSolver)
        ImplicitSolver1 = check(Solve1, "ImplicitSolver1", "Implicit solver (fast)", false);
    Solve1->addSeparator()->setObjectName(QStringLiteral("N5"));
    Resettime1 = item(Solve1, "Resettime1", "Reset calculation");

    Output1 = menuBar()->addMenu(QStringLiteral("Output"));
    Output1->setObjectName(QStringLiteral("Output1"));
    Plotfluidtemperatures1 = item(Output1, "Plotfluidtemperatures1", "Show chart");
    // Disabled until a run enables it, unless showState finds ShowChartEnabled or the
    // ShowChartAlwaysEnabled rule.
    Plotfluidtemperatures1->setEnabled(false);
    Output1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Viewmoisturefile1 = item(Output1, "Viewmoisturefile1", "View moisture file (MOI)");
    ViewtemperaturefileTEM1 = item(Output1, "ViewtemperaturefileTEM1", "View temperature file (TEM)");
    ViewtemperaturefileTE21 = item(Output1, "ViewtemperaturefileTE21", "View temperature file (TE2)");
    ViewRHfileRH1 = item(Output1, "ViewRHfileRH1", "View RH file (RH)");
    ViewBND1 = item(Output1, "ViewBND1", "View BND");
    Plotresults1 = item(Output1, "Plotresults1", "Plot results...");
    Writecellprofiles1 = check(Output1, "Writecellprofiles1", "Write cell profiles (CSV)", false);
    Output1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Outputfilename1 = item(Output1, "Outputfilename1", "Change output file name");

    // About is an action placed directly on the menu bar, with no drop-down menu behind it.
    About1 = menuBar()->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));

    // F9 and F10 work from every window of the program's main window, menus closed or not.
    for (QAction* a : {solveA, Solve2})
        a->setShortcutContext(Qt::WindowShortcut);
}

void MainWindow::FormCreate() {
    // The working folder: the one the session comes with, else the folder the program starts
    // in. A folder deleted while the program starts in it leaves the home folder to work in.
    // It is also the program directory, where climate files and the material list are looked up;
    // the classic edition has none: it opens the climate file by its bare name in the working folder.
    std::string dir = m_s.State.InputFolder;
    // Worked case: with no folder in the session and no working directory, a home folder of
    // /home/u yields /home/u/ as the working folder.
    if (dir.empty()) dir = WorkingDirectoryPath();
    if (dir.empty()) dir = QFile::encodeName(QDir::homePath()).toStdString() + "/";
    // Without the ClimateInProgramDirectory rule, ProgramDirectory keeps whatever the session
    // already held.
    if (m_s.Rules.ClimateInProgramDirectory) m_s.State.ProgramDirectory = dir;
    m_s.State.InputFolder = m_s.State.OutputFolder = dir; // until a file dialog chooses another folder
    // A point as decimal separator for every number shown or typed, whatever the locale.
    QLocale::setDefault(QLocale::c());
    m_s.State.InputChangedSinceRun = false;
    m_s.State.DataSaved = true;
    // The climate storage is allocated with the session, before the defaults.
    SetDefaults(m_s.Input, m_s.State, m_s.Rules);
    // This must follow SetDefaults: the title and captions built in updateTitle read the defaulted
    // Input.
    SetCurrentFileName("UNTITLED.DAT");
}

void MainWindow::createWindows() {
    // createWindows runs after FormCreate, so every window is built over a session that already
    // has its defaults and folders.
    solvingWindow = new SolvingWindow(m_s, m_prompts, this);
    profileChart = new ProfileChartWindow(m_s, this, m_edition.ChartLook);
    // The print preview holds the program's printer; each chart window's commands share it.
    printPreview = m_edition.CreatePrintPreview(this, *profileChart, m_prompts);
    profileChartCommands =
        new ChartCommands(profileChart->Chart1View, m_prompts, *printPreview, profileChart);
    profileChartCommands->Connect(profileChart->Copytoclipboard1, profileChart->SaveasmetafileEMF1,
                                  profileChart->Printpreview1, profileChart->PrintSetup1,
                                  profileChart->EditChart1);
    // Only the profile chart's commands get a Blue panel.
    profileChartCommands->SetBluePanel(profileChart->Blue1);
    resultsChart = new ResultsChartWindow(m_s, this);
    resultsChartCommands = new ChartCommands(resultsChart->ChartView, m_prompts, *printPreview, resultsChart);
    resultsChartCommands->Connect(resultsChart->Copytoclipboard1, resultsChart->SaveasmetafileEMF1,
                                  m_edition.ResultsChartPreview ? resultsChart->Printpreview1 : nullptr,
                                  resultsChart->PrintSetup1, resultsChart->EditChart1);
    aboutBox = m_edition.CreateAboutBox(this);
    textViewer = new TextViewerWindow(m_s.State, m_prompts, this, m_edition.Viewer);
    createInputCommands();

    maxRHWindow = new MaxRHWindow(m_s.MaxRH, this);
    if (m_edition.ClimateChart) {
        climateChart = new ClimateChartWindow(m_s, this);
        // The climate chart shares the preview and its printer; only the profile chart hands over
        // its Blue panel.
        climateChartCommands =
            new ChartCommands(climateChart->Chart1View, m_prompts, *printPreview, climateChart);
        climateChartCommands->Connect(climateChart->copy, climateChart->SaveAs1, climateChart->Print1,
                                      climateChart->PrintSetup1, climateChart->Editchart1);
    }
    // Links the max RH window to the profile chart only after both exist.
    maxRHWindow->setChartWindow(profileChart);
}

void MainWindow::createInputCommands() {
    const std::vector<InputCommand>& commands = m_edition.InputCommands;
    // creation is a list of menu indices sorted by CreatedAs; with CreatedAs values {2, 0, 1} it
    // becomes {1, 2, 0}, and stable_sort keeps menu order among equal values.
    std::vector<std::size_t> creation(commands.size());
    std::iota(creation.begin(), creation.end(), std::size_t(0));
    std::stable_sort(creation.begin(), creation.end(), [&](std::size_t a, std::size_t b) {
        return commands[a].CreatedAs < commands[b].CreatedAs;
    });
    // inputDialogs stays indexed by menu position, whatever order the factories run in, so dialog
    // i always belongs to command i.
    inputDialogs.assign(commands.size(), nullptr);
    for (const std::size_t i : creation)
        inputDialogs[i] = commands[i].CreateDialog(m_s, m_prompts, this);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        auto* a = new QAction(QString::fromUtf8(commands[i].Caption), Input1);
        a->setObjectName(QString::fromUtf8(commands[i].Name));
        // Each action goes just above the separator and so below the ones inserted before it,
        // which keeps the edition's menu order.
        Input1->insertAction(m_climateSeparator, a);
        connect(a, &QAction::triggered, this,
                [this, dialog = inputDialogs[i], hide = commands[i].HidesChart] {
                    runInputDialog(dialog, hide);
                });
    }
}

void MainWindow::connectCommands() {
    connect(New1, &QAction::triggered, this, &MainWindow::newDataFile);
    connect(Open1, &QAction::triggered, this, &MainWindow::openDataFile);
    connect(Save1, &QAction::triggered, this, &MainWindow::saveDataFile);
    connect(SaveAs1, &QAction::triggered, this, &MainWindow::saveDataFileAs);
    connect(Exit1, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(Useannualcyclicclimate1, &QAction::triggered, this, &MainWindow::toggleAnnualCycle);
    connect(solveA, &QAction::triggered, this, &MainWindow::solveShowingGraphics);
    connect(Solve2, &QAction::triggered, this, &MainWindow::solveWithoutGraphics);
    connect(WarncalculationifRH, &QAction::triggered, this, &MainWindow::toggleMaxRHWarning);
    connect(StopcalculationifRH, &QAction::triggered, this, &MainWindow::toggleStopAtRH100);
    if (ImplicitSolver1)
        connect(ImplicitSolver1, &QAction::triggered, this, &MainWindow::toggleImplicitSolver);
    connect(Resettime1, &QAction::triggered, this, &MainWindow::resetCalculation);
    connect(Plotfluidtemperatures1, &QAction::triggered, this, &MainWindow::showProfileChart);
    connect(Plotresults1, &QAction::triggered, this, &MainWindow::showResultsChart);
    connect(Outputfilename1, &QAction::triggered, this, &MainWindow::changeOutputName);
    connect(About1, &QAction::triggered, this, &MainWindow::showAboutBox);
    connect(Climatefile1, &QAction::triggered, this, &MainWindow::chooseClimateFile);
    connect(Validate1, &QAction::triggered, this, &MainWindow::validateClimateFile);
    connect(Viewclimatefile1, &QAction::triggered, this, &MainWindow::viewClimateFileText);
    if (Viewclimatefilechart1)
        connect(Viewclimatefilechart1, &QAction::triggered, this, &MainWindow::viewClimateChart);
    if (Editmateriallist1)
        connect(Editmateriallist1, &QAction::triggered, this, &MainWindow::editMaterialList);
    // Each output viewing action is paired with the file kind it opens, so one loop can connect
    // all five.
    const std::pair<QAction*, ViewedFile> views[] = {{Viewmoisturefile1, ViewedFile::MOI},
                                                     {ViewtemperaturefileTEM1, ViewedFile::TEM},
                                                     {ViewtemperaturefileTE21, ViewedFile::TE2},
                                                     {ViewRHfileRH1, ViewedFile::RH},
                                                     {ViewBND1, ViewedFile::BND}};
    for (const auto& [action, kind] : views)
        connect(action, &QAction::triggered, this, [this, kind = kind] { viewOutputFile(kind); });
}

void MainWindow::connectViews() {
    // The title and the captions that carry names, and the viewers of the climate file.
    connect(&m_events, &SessionEvents::changed, this, [this](SessionParts what) {
        // A climate change hides the viewers only when the edition asks for it; a climate change
        // and an input data change both rebuild the title.
        if (what.testFlag(SessionPart::Climate) && m_edition.ClimateChoiceHidesViewers) hideViewers();
        if (what.testAnyFlags(SessionPart::InputData | SessionPart::Climate)) updateTitle();
    });
    // With picture as the context object, the connection ends when the picture widget is
    // destroyed.
    connect(&m_events, &SessionEvents::changed, picture, [this](SessionParts what) {
        if (what.testFlag(SessionPart::InputData)) picture->update();
    });
    // A results chart on the screen shows the results of the last run.
    connect(&m_events, &SessionEvents::changed, resultsChart, [this](SessionParts what) {
        // A hidden results chart is not reloaded here; showResultsChart reloads it before showing
        // it.
        if (what.testFlag(SessionPart::Results) && resultsChart->isVisible()) resultsChart->reload();
    });
}

void MainWindow::updateTitle() {
    setWindowTitle(QString::fromStdString(MainWindowTitle(m_s)));
    // With no current file name the window title is still set, but the two menu captions keep
    // their previous text.
    if (m_s.State.CurrentFileName.empty()) return;
    Outputfilename1->setText(QString::fromStdString(OutputFileCaption(m_s.Rules, m_s.Input)));
    Climatefile1->setText(QString::fromStdString(ClimateFileCaption(m_s.Rules, m_s.Input)));
}

void MainWindow::SetCurrentFileName(const std::string& name) {
    m_s.State.CurrentFileName = name;
    updateTitle();
}

void MainWindow::showState() {
    Useannualcyclicclimate1->setChecked(m_s.Input.UseAnnualCyclicClimate);
    WarncalculationifRH->setChecked(m_s.State.ShowMaxRH);
    StopcalculationifRH->setChecked(m_s.State.StopAtRH100);
    if (ImplicitSolver1) ImplicitSolver1->setChecked(m_s.State.Solver == SolverKind::Implicit);
    Plotfluidtemperatures1->setEnabled(m_s.State.ShowChartEnabled || m_s.Rules.ShowChartAlwaysEnabled);
    // showState sets no title itself; this notification makes connectViews's handler call
    // updateTitle and repaint the picture.
    m_events.Changed(SessionPart::InputData); // New and Open bring another case, Save As a name
}

void MainWindow::resetWindows() {
    profileChart->hide();
    // Zoom is undone as well as hiding, so the next time the chart is shown it starts at full
    // extent.
    profileChart->undoZoom();
    textViewer->close();
    maxRHWindow->hide();
    maxRHWindow->clearStopLine();
    profileChart->ClearChart();
}

void MainWindow::hideViewers() {
    // climateChart is null when the edition offers no climate chart.
    if (climateChart) climateChart->hide();
    textViewer->hide();
}

void MainWindow::showClimateStatus(bool visible) {
    climateStatus->setVisible(visible);
    if (visible) {
        climateStatus->raise();
        // repaint paints at once instead of waiting for the event loop, which does not get a turn
        // while climate data loads.
        climateStatus->repaint();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The status panel: a strip 31 pixels high along the bottom of the client area.
    climateStatus->setGeometry(0, picture->height() - 31, picture->width(), 31);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A false answer from CloseQuery keeps the window and the program open.
    if (m_commands.CloseQuery())
        event->accept();
    else
        event->ignore();
}

// ---- File ----

void MainWindow::newDataFile() {
    m_commands.New();
}
void MainWindow::openDataFile() {
    m_commands.Open();
}
void MainWindow::saveDataFile() {
    m_commands.Save();
}
void MainWindow::saveDataFileAs() {
    m_commands.SaveAs();
}
void MainWindow::exitProgram() {
    // close() goes through closeEvent, so Exit asks the same save question as the title bar's
    // close button.
    close();
}

// ---- Input ----

void MainWindow::runInputDialog(QDialog* dialog, bool hideChartFirst) {
    // A null dialog leaves the change flags and the title as they were.
    if (!dialog) return;
    if (hideChartFirst) {
        profileChart->hide();
        profileChart->undoZoom();
    }
    // The dialog's result is ignored: the flags below are set whether it was accepted or
    // cancelled.
    dialog->exec();
    m_s.State.InputChangedSinceRun = true;
    m_s.State.DataSaved = false;
    // The notification makes connectViews update the title and repaint the picture.
    m_events.Changed(SessionPart::InputData);
}

void MainWindow::toggleAnnualCycle() {
    // The item has already toggled its check mark.
    m_s.Input.UseAnnualCyclicClimate = Useannualcyclicclimate1->isChecked();
    // No change notification is sent here, so neither the title nor the picture is refreshed for
    // this toggle.
    m_s.State.InputChangedSinceRun = true;
    m_s.State.DataSaved = false;
}

// ---- Solve ----

void MainWindow::solveShowingGraphics() {
    // BeforeRun reads ShowGraphics to decide whether to show the profile chart during the run.
    m_s.State.ShowGraphics = true;
    runSimulation();
}

void MainWindow::solveWithoutGraphics() {
    m_s.State.ShowGraphics = false;
    runSimulation();
}

void MainWindow::runSimulation() {
    // The run's views, filled once here; the Solving window hosts the loop.
    RunViews views;
    views.ClimateStatus = [this](bool visible) { showClimateStatus(visible); };
    views.BeforeRun = [this] {
        textViewer->hide();
        profileChart->hide();
        // The chart is hidden first and then shown again only with graphics, so a run without
        // graphics starts with it off the screen.
        if (m_s.State.ShowGraphics) profileChart->show();
        // The classic edition's "Show chart" is always enabled and never touched.
        if (!m_s.Rules.ShowChartAlwaysEnabled) {
            m_s.State.ShowChartEnabled = true;
            Plotfluidtemperatures1->setEnabled(true);
        }
        profileChart->setRunning(true);
    };
    // After every run, with graphics or without, the chart shows the last profiles.
    views.AfterRun = [this] {
        profileChart->setRunning(false);
        if (!profileChart->isVisible()) profileChart->show();
    };
    // The run loop lives inside SolvingWindow::Run; its result goes back to RunCase as the host's
    // result.
    views.Host = [this](OutputFiles& files, const RunViews& hosted) {
        return solvingWindow->Run(files, hosted);
    };
    // Each progress callback redraws the profile chart from the session's current state.
    views.ShowProgress = [this] { profileChart->UpdateProfileChart(); };
    views.FreshStart = [this] {
        maxRHWindow->hide();
        // A fresh start drops both the max RH window and the stop line a previous run left behind.
        maxRHWindow->clearStopLine();
    };
    views.MaxRHRaised = [this] {
        if (!maxRHWindow->isVisible()) {
            maxRHWindow->show();
            // Showing the max RH window for the first time would cover the solving window, so that
            // one is raised back on top.
            if (solvingWindow->isVisible()) solvingWindow->raise();
        }
        maxRHWindow->UpdateMaxRHWindow();
    };
    views.StoppedAtRH100 = [this] {
        const auto place =
            FindRHStopPlace(m_s.MaxRH, m_s.State.ShowMaxRH, m_s.Solver, m_s.State.SimulationTime);
        // When no stop place is found, the max RH window is left as it was.
        if (place) maxRHWindow->showStopLine(QString::fromStdString(RHStopLine(*place)));
    };
    // The case as it stands, read from and written into the working folder; the cell profiles
    // go beside the six files, created afresh or appended to like them.
    CaseRequest request;
    // The request is a snapshot taken when the run starts; toggling the menus during the run does
    // not change it.
    request.InputFolder = m_s.State.InputFolder;
    request.OutputFolder = m_s.State.OutputFolder;
    request.StopAtRH100 = m_s.State.StopAtRH100;
    request.Solver = m_s.State.Solver;
    if (Writecellprofiles1->isChecked())
        request.ProfilesFile = ProfileCsvPath(m_s.State.OutputFolder, m_s.Input.OutputName);
    // The messages of the run (among them a write failure) have been shown; the outcome
    // matters to the batch tool.
    RunCase(m_s, request, m_prompts, views);
    // Results is announced after every call, whether or not a run took place, so a visible results
    // chart reloads.
    m_events.Changed(SessionPart::Results);
}

void MainWindow::toggleMaxRHWarning() {
    m_s.State.ShowMaxRH = WarncalculationifRH->isChecked();
    // The window follows the check mark at once, not only during the next run.
    if (m_s.State.ShowMaxRH)
        maxRHWindow->show();
    else
        maxRHWindow->hide();
}

void MainWindow::chooseClimateFile() {
    // The climate notification goes out only when a file was actually chosen.
    if (ChooseClimateFile(m_s, m_prompts)) m_events.Changed(SessionPart::Climate);
}

void MainWindow::validateClimateFile() {
    ValidateClimateFile(m_s, m_prompts, [this](bool visible) { showClimateStatus(visible); });
}

void MainWindow::viewClimateFileText() {
    // With no path to view, the text viewer is left untouched.
    if (const auto path = ClimateFileToView(m_s, m_prompts)) textViewer->ViewFile(*path, ViewedFile::CLI);
}

void MainWindow::viewClimateChart() {
    // The same status panel callback as the run's shows "Reading climate data..." while the file
    // loads; a failed load shows no chart.
    if (!LoadClimateForView(m_s, m_prompts, [this](bool visible) { showClimateStatus(visible); })) return;
    // A chart already shown only comes to the front, with its curves as they are.
    climateChart->show();
    climateChart->raise();
    climateChart->activateWindow();
}

void MainWindow::editMaterialList() {
    const auto path = FindFile(m_s.State.ProgramDirectory, MaterialListFileName);
    // Without a material list in the program directory, the command stops after the message.
    if (!path) {
        m_prompts.Show(MsgKind::Information, "Could not find material file Mtrlkeltra.txt", MsgButtons::Ok);
        return;
    }
    // Opened for editing; the viewer's mode is as before once the list is saved and closed.
    const bool wasEditable = textViewer->EditMode->isChecked();
    // A file that fails to load leaves the viewer's mode unchanged, since setEditable has not run
    // yet.
    if (!textViewer->LoadForView(*path, ViewedFile::TXT)) return;
    textViewer->setEditable(true);
    textViewer->ShowModal();
    textViewer->setEditable(wasEditable);
    for (QDialog* dialog : inputDialogs)
        if (auto* table = qobject_cast<LayerTableDialog*>(dialog)) table->LoadMaterialList();
}

void MainWindow::viewOutputFile(ViewedFile kind) {
    // Found where the run wrote it; a name of another case on a case-sensitive file system too.
    const std::string& folder = m_s.State.OutputFolder;
    const auto found = FindFile(folder, OutputViewName(m_s.Input.OutputName, kind));
    // The name found on disk wins, so a file whose name differs only in letter case is still
    // opened under its real name; with no match, the built name is used as is.
    const std::string name = found ? FileNamePart(*found) : OutputViewName(m_s.Input.OutputName, kind);
    textViewer->ViewFile(PathInFolder(folder, name), kind, name);
}

void MainWindow::toggleStopAtRH100() {
    // Read into State and used when the next run's CaseRequest is filled.
    m_s.State.StopAtRH100 = StopcalculationifRH->isChecked();
}

// For the next fresh start; a continued run keeps the solver it started with.
void MainWindow::toggleImplicitSolver() {
    m_s.State.Solver = ImplicitSolver1->isChecked() ? SolverKind::Implicit : SolverKind::Explicit;
}

void MainWindow::resetCalculation() {
    // The shared core command handles the reset, along with any question it puts to the user.
    ResetCalculation(m_s, m_prompts);
}

// ---- Output ----

void MainWindow::showProfileChart() {
    profileChart->show();
    // raise brings an already visible chart to the front.
    profileChart->raise();
}

void MainWindow::showResultsChart() {
    // Reloaded before showing, since connectViews reloads only a visible results chart.
    resultsChart->reload();
    resultsChart->show();
    resultsChart->raise();
}

void MainWindow::changeOutputName() {
    // Only a changed name is announced, which rebuilds the title and the output file caption.
    if (ChangeOutputName(m_s, m_prompts)) m_events.Changed(SessionPart::InputData);
}

void MainWindow::showAboutBox() {
    // The about box is modal; the handler returns only once it is closed.
    aboutBox->exec();
}
