/*
 * Builds a main window with a fixed menu and a fixed set of input dialogs over a shared Session.
 * The constructor creates the menu, sets the program directory and the session defaults, creates
 * the solve window, chart, about box, input dialogs and warning window, and then connects each
 * menu action to its *Click handler. File commands go to DataFileCommands, which calls back to
 * reset the windows and redraw the state. A run goes through PrepareRun, opens m_outputFiles, and
 * runs the SolveForm dialog modally with the chart and warning callbacks set up in CreateWindows.
 * No change notifications are used: each handler that alters names or data calls UpdateTitle
 * itself.
 */
#include "gui/app/Ostrumunit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <filesystem>

#include "core/app/RunCommand.h"
#include "core/app/Session.h"
#include "core/model/Defaults.h"
#include "gui/app/WallPicture.h"
#include "gui/app/about.h"
#include "gui/dialogs/Moisturesupp.h"
#include "gui/dialogs/film.h"
#include "gui/dialogs/layers.h"
#include "gui/dialogs/misc.h"
#include "gui/dialogs/moisture.h"
#include "gui/dialogs/timefm.h"
#include "gui/engine/Solve.h"
#include "gui/results/MinMaxTemp.h"
#include "gui/results/Warning.h"

TMainForm::TMainForm(Session& s, UserPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_s(s), m_prompts(prompts),
      m_commands(s, prompts, FileCommandViews{[] {}, [this] { ResetWindows(); }, [this] { ShowState(); }}) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Keltra"));
    resize(544, 375);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // The picture is made without the session's input.
    Image1 = new WallPicture(this);
    setCentralWidget(Image1);
    // The label is a child of the picture, so resizeEvent positions it in the picture's
    // coordinates.
    Panel1 = new QLabel(QStringLiteral("Reading climate data..."), Image1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->hide();

    // CreateMenu must run before FormCreate, since SetCurrentFileName calls UpdateTitle, which
    // rewrites the menu captions; the windows must exist before ShowState and before any handler
    // can run.
    CreateMenu();
    FormCreate();
    CreateWindows();
    ConnectCommands();
    ShowState();
}

void TMainForm::CreateMenu() {
    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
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

    Input1 = menuBar()->addMenu(QStringLiteral("Input"));
    Input1->setObjectName(QStringLiteral("Input1"));
    Layers = item(Input1, "Layers", "Number of layers");
    MoistureData1 = item(Input1, "MoistureData1", "Mesh and material properties");
    Surfaceproperties1 = item(Input1, "Surfaceproperties1", "Surface data");
    Moisturesupply1 = item(Input1, "Moisturesupply1", "Moisture supply");
    Miscellaneousdata1 = item(Input1, "Miscellaneousdata1", "Air flow resistance and ref. temperature");
    Simulationandprintingtime1 = item(Input1, "Simulationandprintingtime1", "Simulation and printing time");
    Input1->addSeparator()->setObjectName(QStringLiteral("N4"));
    Climatefile1 = item(Input1, "Climatefile1", "Climate file");
    Validate1 = item(Input1, "Validate1", "Validate climate file");
    Viewclimatefile1 = item(Input1, "Viewclimatefile1", "View climate file (text)");
    Viewclimatefilechart1 = item(Input1, "Viewclimatefilechart1", "View climate file (chart)");
    Useannualcyclicclimate1 = check(Input1, "Useannualcyclicclimate1", "Use annual cyclic climate", false);
    Input1->addSeparator()->setObjectName(QStringLiteral("N7"));
    Editmateriallist1 = item(Input1, "Editmateriallist1", "Edit material list");

    Solve1 = menuBar()->addMenu(QStringLiteral("Solve"));
    Solve1->setObjectName(QStringLiteral("Solve1"));
    solveA = item(Solve1, "solveA", "Solve - show graphics");
    solveA->setShortcut(QKeySequence(Qt::Key_F9));
    Solve2 = item(Solve1, "Solve2", "Solve - no graphics (quicker)");
    Solve2->setShortcut(QKeySequence(Qt::Key_F10));
    Solve1->addSeparator()->setObjectName(QStringLiteral("N6"));
    WarncalculationifRH = check(Solve1, "WarncalculationifRH", "Show max RH in layers", true);
    StopcalculationifRH = check(Solve1, "StopcalculationifRH", "Stop calculation if RH=100%", false);
    Solve1->addSeparator()->setObjectName(QStringLiteral("N5"));
    Resettime1 = item(Solve1, "Resettime1", "Reset calculation");

    Output1 = menuBar()->addMenu(QStringLiteral("Output"));
    Output1->setObjectName(QStringLiteral("Output1"));
    Plotfluidtemperatures1 = item(Output1, "Plotfluidtemperatures1", "Show chart");
    Plotfluidtemperatures1->setEnabled(false);
    Output1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Viewmoisturefile1 = item(Output1, "Viewmoisturefile1", "View moisture file (MOI)");
    ViewtemperaturefileTEM1 = item(Output1, "ViewtemperaturefileTEM1", "View temperature file (TEM)");
    ViewtemperaturefileTE21 = item(Output1, "ViewtemperaturefileTE21", "View temperature file (TE2)");
    ViewRHfileRH1 = item(Output1, "ViewRHfileRH1", "View RH file (RH)");
    ViewBND1 = item(Output1, "ViewBND1", "View BND");
    Output1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Outputfilename1 = item(Output1, "Outputfilename1", "Change output file name");

    About1 = menuBar()->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));

    // The climate commands, the material list and the output viewer are not offered yet.
    for (QAction* a :
         {Climatefile1, Validate1, Viewclimatefile1, Viewclimatefilechart1, Editmateriallist1,
          Viewmoisturefile1, ViewtemperaturefileTEM1, ViewtemperaturefileTE21, ViewRHfileRH1, ViewBND1})
        a->setEnabled(false);

    // F9 and F10 work from every window of the program's main window, menus closed or not.
    for (QAction* a : {solveA, Solve2})
        a->setShortcutContext(Qt::WindowShortcut);
}

void TMainForm::FormCreate() {
    // The program directory: where climate files and the material list are looked up.
    std::string dir = std::filesystem::current_path().string();
    // A trailing slash is added so file names can be appended directly: /home/u/run becomes
    // /home/u/run/, and an empty path becomes /.
    if (dir.empty() || dir.back() != '/') dir += '/';
    m_s.State.ProgramDirectory = dir;
    // A point as decimal separator for every number shown or typed, whatever the locale.
    QLocale::setDefault(QLocale::c());
    m_s.State.InputChangedSinceRun = false;
    m_s.State.DataSaved = true;
    // The climate storage is allocated with the session, before the defaults.
    SetDefaults(m_s);
    SetCurrentFileName("UNTITLED.DAT");
}

void TMainForm::CreateWindows() {
    // The solve dialog and the chart come before the input dialogs; the callbacks below need both.
    SolveForm = new TSolveForm(m_s, m_prompts, this);
    TempForm = new TTempForm(m_s, this);
    AboutBox = new TAboutBox(this);

    // ---- Input dialogs: created here, in this order ----
    LayersForm = new TLayersForm(m_s, m_prompts, this);
    MoistureForm = new TMoistureForm(m_s, m_prompts, this); // reads the material list
    FilmForm = new TFilmForm(m_s, m_prompts, this);
    Miscellaneous = new TMiscellaneous(m_s, m_prompts, this);
    Timeform = new TTimeform(m_s, m_prompts, this);
    MoistureSupplyForm = new TMoistureSupplyForm(m_s, m_prompts, this);
    // ---- end of input dialogs ----

    WarningForm = new TWarningForm(m_s.MaxRH, this);

    // The callbacks are handed to the solve form once, here, and serve every later run.
    SolveViews views;
    views.UpdateProfileChart = [this] { TempForm->UpdateProfileChart(); };
    // A fresh start only hides the warning window; there is no stop line to clear in this window
    // set.
    views.FreshStart = [this] { WarningForm->hide(); };
    views.MaxRHRaised = [this] {
        if (!WarningForm->isVisible()) {
            WarningForm->show();
            // The warning window appearing for the first time would cover the solve dialog, so
            // that one is raised again.
            if (SolveForm->isVisible()) SolveForm->raise();
        }
        WarningForm->UpdateMaxRHWindow();
    };
    SolveForm->SetViews(views);
    // The solve form keeps the address of m_outputFiles, which RunCommand assigns before each run
    // and closes afterwards.
    SolveForm->SetOutputFiles(&m_outputFiles);

    // Each input item is enabled only when its dialog was created.
    Layers->setEnabled(LayersForm != nullptr);
    MoistureData1->setEnabled(MoistureForm != nullptr);
    Surfaceproperties1->setEnabled(FilmForm != nullptr);
    Moisturesupply1->setEnabled(MoistureSupplyForm != nullptr);
    Miscellaneousdata1->setEnabled(Miscellaneous != nullptr);
    Simulationandprintingtime1->setEnabled(Timeform != nullptr);
}

void TMainForm::ConnectCommands() {
    connect(New1, &QAction::triggered, this, &TMainForm::New1Click);
    connect(Open1, &QAction::triggered, this, &TMainForm::Open1Click);
    connect(Save1, &QAction::triggered, this, &TMainForm::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TMainForm::SaveAs1Click);
    connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
    connect(Layers, &QAction::triggered, this, &TMainForm::LayersClick);
    connect(MoistureData1, &QAction::triggered, this, &TMainForm::MoistureData1Click);
    connect(Surfaceproperties1, &QAction::triggered, this, &TMainForm::Surfaceproperties1Click);
    connect(Moisturesupply1, &QAction::triggered, this, &TMainForm::Moisturesupply1Click);
    connect(Miscellaneousdata1, &QAction::triggered, this, &TMainForm::Miscellaneousdata1Click);
    connect(Simulationandprintingtime1, &QAction::triggered, this,
            &TMainForm::Simulationandprintingtime1Click);
    connect(Useannualcyclicclimate1, &QAction::triggered, this, &TMainForm::Useannualcyclicclimate1Click);
    connect(solveA, &QAction::triggered, this, &TMainForm::solveAClick);
    connect(Solve2, &QAction::triggered, this, &TMainForm::Solve2Click);
    connect(WarncalculationifRH, &QAction::triggered, this, &TMainForm::WarncalculationifRHClick);
    connect(StopcalculationifRH, &QAction::triggered, this, &TMainForm::StopcalculationifRHClick);
    connect(Resettime1, &QAction::triggered, this, &TMainForm::Resettime1Click);
    connect(Plotfluidtemperatures1, &QAction::triggered, this, &TMainForm::Plotfluidtemperatures1Click);
    connect(Outputfilename1, &QAction::triggered, this, &TMainForm::Outputfilename1Click);
    connect(About1, &QAction::triggered, this, &TMainForm::About1Click);
}

void TMainForm::UpdateTitle() {
    setWindowTitle(QString::fromStdString(MainWindowTitle(m_s)));
    // With no current file name the title still changes, but the two captions are left as they
    // were.
    if (m_s.State.CurrentFileName.empty()) return;
    Outputfilename1->setText(QString::fromStdString(OutputFileCaption(m_s.Input)));
    Climatefile1->setText(QString::fromStdString(ClimateFileCaption(m_s.Input)));
}

void TMainForm::SetCurrentFileName(const std::string& name) {
    m_s.State.CurrentFileName = name;
    UpdateTitle();
}

void TMainForm::ShowState() {
    // With no event hub, the title is refreshed directly here.
    UpdateTitle();
    Useannualcyclicclimate1->setChecked(m_s.Input.UseAnnualCyclicClimate);
    WarncalculationifRH->setChecked(m_s.State.ShowMaxRH);
    StopcalculationifRH->setChecked(m_s.State.StopAtRH100);
    // "Show chart" is enabled once a run has taken place or when the rule keeps it always on.
    Plotfluidtemperatures1->setEnabled(m_s.State.ShowChartEnabled || m_s.Rules.ShowChartAlwaysEnabled);
}

void TMainForm::ResetWindows() {
    TempForm->hide();
    // Resetchart1Click on the chart runs before ClearChart, and the chart is hidden first.
    TempForm->Resetchart1Click();
    WarningForm->hide();
    TempForm->ClearChart();
}

void TMainForm::ShowClimateStatus(bool visible) {
    Panel1->setVisible(visible);
    if (visible) {
        Panel1->raise();
        // Painted at once because the event loop gets no turn while climate data loads.
        Panel1->repaint();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The status panel: a strip 31 pixels high along the bottom of the client area.
    Panel1->setGeometry(0, Image1->height() - 31, Image1->width(), 31);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A false answer keeps the window and the program open.
    if (m_commands.CloseQuery())
        event->accept();
    else
        event->ignore();
}

// ---- File ----

void TMainForm::New1Click() {
    m_commands.New();
}
void TMainForm::Open1Click() {
    m_commands.Open();
}
void TMainForm::Save1Click() {
    m_commands.Save();
}
void TMainForm::SaveAs1Click() {
    m_commands.SaveAs();
}
void TMainForm::Exit1Click() {
    // close() passes through closeEvent and so asks the save question.
    close();
}

// ---- Input ----

void TMainForm::RunInputCommand(QDialog* dialog, bool hideChartFirst) {
    // A null dialog leaves the flags and the title untouched.
    if (!dialog) return;
    if (hideChartFirst) {
        TempForm->hide();
        TempForm->Resetchart1Click();
    }
    // The dialog's result is ignored; the data counts as changed whatever closed the dialog.
    dialog->exec();
    m_s.State.InputChangedSinceRun = true;
    m_s.State.DataSaved = false;
    // UpdateTitle is called directly because no change notification exists in this window.
    UpdateTitle();
}

void TMainForm::LayersClick() {
    // The layer and mesh dialogs hide the chart and reset it before showing; the remaining four
    // leave the chart as it is.
    RunInputCommand(LayersForm, true);
}
void TMainForm::MoistureData1Click() {
    RunInputCommand(MoistureForm, true);
}
void TMainForm::Surfaceproperties1Click() {
    RunInputCommand(FilmForm, false);
}
void TMainForm::Moisturesupply1Click() {
    RunInputCommand(MoistureSupplyForm, false);
}
void TMainForm::Miscellaneousdata1Click() {
    RunInputCommand(Miscellaneous, false);
}
void TMainForm::Simulationandprintingtime1Click() {
    RunInputCommand(Timeform, false);
}

void TMainForm::Useannualcyclicclimate1Click() {
    // The item has already toggled its check mark.
    m_s.Input.UseAnnualCyclicClimate = Useannualcyclicclimate1->isChecked();
    m_s.State.InputChangedSinceRun = true;
    m_s.State.DataSaved = false;
}

// ---- Solve ----

void TMainForm::solveAClick() {
    // RunCommand reads ShowGraphics to decide whether the chart is visible during the run.
    m_s.State.ShowGraphics = true;
    RunCommand();
}

void TMainForm::Solve2Click() {
    m_s.State.ShowGraphics = false;
    RunCommand();
}

void TMainForm::RunCommand() {
    // When PrepareRun returns false, no files are opened and the chart and menu are left
    // unchanged; the callback shows the status panel while climate data loads.
    if (!PrepareRun(m_s, m_prompts, [this](bool visible) { ShowClimateStatus(visible); })) return;
    // Named without a folder: the files go to the working directory of the moment.
    m_outputFiles.Assign(std::string(), m_s.Input.OutputName);
    TempForm->hide();
    if (m_s.State.ShowGraphics) TempForm->show();
    // Unlike the rule-driven check in ShowState, a run always enables "Show chart".
    m_s.State.ShowChartEnabled = true;
    Plotfluidtemperatures1->setEnabled(true);
    // exec blocks until the solve dialog closes; the simulation and the callbacks set up in
    // CreateWindows run inside it.
    SolveForm->exec();
    // After every run, with graphics or without, the chart shows the last profiles.
    if (!TempForm->isVisible()) TempForm->show();
    // The output files are closed after the chart is shown, once per run, however the solve dialog
    // ended.
    m_outputFiles.Close();
}

void TMainForm::WarncalculationifRHClick() {
    m_s.State.ShowMaxRH = WarncalculationifRH->isChecked();
    // The warning window follows the check mark at once, not only during a run.
    if (m_s.State.ShowMaxRH)
        WarningForm->show();
    else
        WarningForm->hide();
}

void TMainForm::StopcalculationifRHClick() {
    // Only the session flag changes here; the solve form reads it.
    m_s.State.StopAtRH100 = StopcalculationifRH->isChecked();
}

void TMainForm::Resettime1Click() {
    // The shared core command does the reset, with any question it asks the user.
    ResetCalculation(m_s, m_prompts);
}

// ---- Output ----

void TMainForm::Plotfluidtemperatures1Click() {
    TempForm->show();
    // raise brings an already visible chart to the front.
    TempForm->raise();
}

void TMainForm::Outputfilename1Click() {
    // The title and captions are rebuilt only when the output name actually changed.
    if (ChangeOutputName(m_s, m_prompts)) UpdateTitle();
}

void TMainForm::About1Click() {
    // The about box is modal; the handler returns when it closes.
    AboutBox->exec();
}
