// The classic program's main window: start-up state, its Input menu and dialogs, a whole run
// against keltra-batch, and its data files opened by keltra.
#include <QAction>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>

#include "classic/core/OstrumRules.h"
#include "classic/gui/OstrumMainWindowEdition.h"
#include "classic/gui/PrintPreviewWindow.h"
#include "core/engine/Session.h"
#include "core/model/DataFile.h"
#include "core/model/Defaults.h"
#include "gui/app/MainWindow.h"
#include "gui/app/WallPicture.h"
#include "gui/printing/PreviewPage.h"
#include "gui/results/ProfileChartWindow.h"
#include "gui/run/SolvingWindow.h"
#include "support/Named.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

const char* const Extensions[] = {".MOI", ".TEM", ".TE2", ".RH", ".GIA", ".BND"};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// ostrum started in a fresh working folder that holds the constant test climate as CANADA.CLI.
struct App {
    App() {
        std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", dir.Path() / "CANADA.CLI");
        s.State.InputFolder = dir.Path().string() + "/";
        form = std::make_unique<MainWindow>(s, prompts, classic::OstrumMainWindowEdition());
    }
    QAction* Item(const char* name) const { return form->findChild<QAction*>(name); }
    // Triggers a command whose modal dialog `act` then handles; false when no dialog showed.
    bool Edit(QAction* command, const std::function<void(QDialog&)>& act) {
        bool served = false;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer.stop();
            served = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->hide();
        });
        timer.start();
        command->trigger();
        return served;
    }

    TempDir dir;
    Session s{OstrumRules()};
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;
};

} // namespace

class TestOstrumWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void windowsInTheirOrder();
    void inputMenu();
    void inputCommandsOpenTheirDialogs();
    void titleWithoutAFileName();
    void runMatchesTheBatchProgram();
    void savedFileOpensInKeltra();
    void printedValuesKeepTheirSize();
};

void TestOstrumWindow::startUpState() {
    App app;
    MainWindow& f = *app.form;
    QCOMPARE(f.windowTitle(), QStringLiteral(" OSTRUM - UNTITLED.DAT  "));
    // No program directory: the climate file is looked up by its bare name.
    QVERIFY(app.s.State.ProgramDirectory.empty());
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    QVERIFY(app.s.State.DataSaved);
    QVERIFY(!app.s.State.InputChangedSinceRun);
    QCOMPARE(app.s.Input.Layer[1].Capacity, 16800.0);
    QCOMPARE(Item(f, "Outputfilename1")->text(), QStringLiteral("Change output file name - [DEFAULT]"));
    QCOMPARE(Item(f, "Climatefile1")->text(), QStringLiteral("Change climate file name - [CANADA.CLI]"));
    // "Show chart" is enabled from the start.
    QVERIFY(Item(f, "Plotfluidtemperatures1")->isEnabled());
    QVERIFY(Item(f, "WarncalculationifRH")->isChecked());
    QVERIFY(!Item(f, "StopcalculationifRH")->isChecked());
    // The classic edition keeps its explicit solver: no choice offered.
    QVERIFY(!f.findChild<QAction*>(QStringLiteral("ImplicitSolver1")));
    QVERIFY(!Item(f, "Useannualcyclicclimate1")->isChecked());
    // No picture in the client area, only the status panel.
    QVERIFY(!qobject_cast<WallPicture*>(f.centralWidget()));
    QVERIFY(!Named<QLabel>(&f, "Panel1")->isVisible());
    QVERIFY(f.close());
    QVERIFY(app.prompts.Messages.empty());
}

void TestOstrumWindow::windowsInTheirOrder() {
    App app;
    QStringList created;
    for (QObject* child : app.form->children())
        if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow()) created << child->objectName();
    // The print preview is made with the chart window it serves, the output viewer with the about
    // box; there is no climate chart, and the results chart is shared with keltra.
    const QStringList expected = {"SolveForm",   "TempForm",           "MyPreview",    "ResultsChartWindow",
                                  "AboutBox",    "OutPutForm",         "NumMeshxForm", "LayersForm",
                                  "ThermalForm", "MoistureForm",       "FilmForm",     "Miscellaneous",
                                  "Timeform",    "MoistureSupplyForm", "WarningForm"};
    QCOMPARE(created, expected);
    QCOMPARE(app.form->findChild<QWidget*>("NumMeshxForm")->windowTitle(),
             QStringLiteral("Mesh in x-direction"));
}

void TestOstrumWindow::inputMenu() {
    App app;
    QStringList items;
    for (QAction* a : Item<QMenu>(*app.form, "Input1")->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
    const QStringList expected = {"Layers=Number of layers",
                                  "Mesh1=Mesh",
                                  "Thermaldata1=Thermal data",
                                  "MoistureData1=Moisture data",
                                  "Surfaceproperties1=Surface data",
                                  "Moisturesupply1=Moisture supply",
                                  "Miscellaneousdata1=Miscellaneous data",
                                  "Simulationandprintingtime1=Simulation and printing time",
                                  "-",
                                  "Climatefile1=Change climate file name - [CANADA.CLI]",
                                  "Validate1=Validate climate file",
                                  "Viewclimatefile1=View climate file",
                                  "Useannualcyclicclimate1=Use annual cyclic climate"};
    QCOMPARE(items, expected);
    QVERIFY(!app.form->findChild<QAction*>("Viewclimatefilechart1"));
    QVERIFY(!app.form->findChild<QAction*>("Editmateriallist1"));
    QVERIFY(!app.form->findChild<QAction*>("Viewclimatefilechart1"));
    QVERIFY(!app.form->findChild<QAction*>("Editmateriallist1"));
}

void TestOstrumWindow::inputCommandsOpenTheirDialogs() {
    App app;
    MainWindow& f = *app.form;
    const struct {
        const char* command;
        const char* dialog;
        bool hidesChart;
    } rows[] = {
        {"Layers", "LayersForm", true},
        {"Mesh1", "NumMeshxForm", true},
        {"Thermaldata1", "ThermalForm", false},
        {"MoistureData1", "MoistureForm", false},
        {"Surfaceproperties1", "FilmForm", false},
        {"Moisturesupply1", "MoistureSupplyForm", false},
        {"Miscellaneousdata1", "Miscellaneous", false},
        {"Simulationandprintingtime1", "Timeform", false},
    };
    for (const auto& r : rows) {
        app.s.State.DataSaved = true;
        app.s.State.InputChangedSinceRun = false;
        Named<ProfileChartWindow>(&f, "TempForm")->show();
        QString shown;
        bool chartShown = true;
        QVERIFY2(app.Edit(app.Item(r.command),
                          [&](QDialog& d) {
                              shown = d.objectName();
                              chartShown = Named<ProfileChartWindow>(&f, "TempForm")->isVisible();
                              d.close();
                          }),
                 r.command);
        QCOMPARE(shown, QString(r.dialog));
        QCOMPARE(chartShown, !r.hidesChart);
        QVERIFY(!app.s.State.DataSaved);
        QVERIFY(app.s.State.InputChangedSinceRun);
    }
    QVERIFY(app.prompts.Messages.empty());
    // Raising the number of layers to 3 gives the classic slots 2 and 3.
    QVERIFY(app.Edit(Item(f, "Layers"), [](QDialog& d) {
        auto* field = d.findChild<QLineEdit*>();
        field->selectAll();
        QTest::keyClicks(field, "3");
        d.accept();
    }));
    QCOMPARE(app.s.Input.NumLayers, 3);
    QCOMPARE(app.s.Input.Layer[2].Cells, 1);
    QCOMPARE(app.s.Input.Layer[3].Lambda, 0.04);
    QCOMPARE(app.s.Input.Layer[3].Capacity, 10000.0);
    QCOMPARE(app.s.Input.Layer[1].Cells, 5);
}

void TestOstrumWindow::titleWithoutAFileName() {
    App app;
    app.form->SetCurrentFileName("");
    QCOMPARE(app.form->windowTitle(), QStringLiteral(" OSTRUM (no current filename)"));
    QCOMPARE(Item(*app.form, "Outputfilename1")->text(),
             QStringLiteral("Change output file name - [DEFAULT]"));
}

void TestOstrumWindow::runMatchesTheBatchProgram() {
    App app;
    MainWindow& f = *app.form;
    QCOMPARE(Named<SolvingWindow>(&f, "SolveForm")->Timer2->interval(), 1000);
    Item(f, "solveA")->trigger();
    QVERIFY(app.prompts.Messages.empty());
    QVERIFY(Named<ProfileChartWindow>(&f, "TempForm")->isVisible());
    QVERIFY(Item(f, "Plotfluidtemperatures1")->isEnabled());
    QVERIFY(app.s.State.SimulationTime >= app.s.Input.Stoptime);

    // The classic chart: its size, the series title with a plain 3, the temperature through the
    // air at both ends, the relative humidity at the cells only, a painted back wall.
    ProfileChartWindow& chart = *Named<ProfileChartWindow>(&f, "TempForm");
    QCOMPARE(chart.size(), QSize(755, 539));
    QCOMPARE(chart.Series3->name(), QStringLiteral("v (g/m3)"));
    QCOMPARE(chart.Shown().LeftAxisTitle, std::string("Temperatures (°C)      v (g/m3)"));
    const int n = app.s.Solver.CellCount;
    QCOMPARE(chart.Series1->count(), n + 2);
    QCOMPARE(chart.Series1->at(0).y(), 0.0);      // outdoor air of the constant climate
    QCOMPARE(chart.Series1->at(n + 1).y(), 20.0); // indoor air
    QCOMPARE(chart.Series2->count(), n);
    QCOMPARE(chart.Series2->at(0).x(), app.s.Solver.NodePosition[1]);
    QCOMPARE(chart.Series3->count(), n + 2);
    QVERIFY(chart.Chart1->isPlotAreaBackgroundVisible());

    // The same case through keltra-batch as the classic edition gives the same six files.
    const std::string dat = app.dir.Write("case.dat", InputDataFileText(app.s.Input, app.s.Rules));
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
        const std::string ours = ReadAll(app.dir.Path() / ("DEFAULT" + std::string(ext)));
        QVERIFY2(!ours.empty(), ext);
        QVERIFY2(ours == ReadAll(batchOut / ("DEFAULT" + std::string(ext))), ext);
    }
}

void TestOstrumWindow::savedFileOpensInKeltra() {
    App app;
    const std::string path = (app.dir.Path() / "CLASSIC.DAT").string();
    app.prompts.Files.push_back(path);
    Item(*app.form, "SaveAs1")->trigger();
    QVERIFY(app.s.State.DataSaved);
    QCOMPARE(app.form->windowTitle(), QStringLiteral(" OSTRUM - CLASSIC.DAT  "));
    const std::string text = ReadAll(path);
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 25);
    QCOMPARE(text.substr(text.find('\n') + 1, 14), std::string("Version 2.00\r\n"));

    // keltra opens it and names every layer "none".
    Session keltra{KeltraRules()};
    ScriptedPrompts keltraPrompts;
    MainWindow keltraForm(keltra, keltraPrompts);
    keltraPrompts.Files.push_back(path);
    Item(keltraForm, "Open1")->trigger();
    QCOMPARE(keltraForm.windowTitle(), QStringLiteral(" Keltra - CLASSIC.DAT  "));
    QCOMPARE(keltra.Input.Layer[1].Capacity, 16800.0);
    for (int k = 1; k <= MaxLayers; ++k)
        QCOMPARE(keltra.Input.Layer[k].MaterialName.Text, std::string("none"));
}

// After F9, the chart with "Show values for first series" printed to a PDF file: the values come
// out in small print in their box, as the preview shows them, not as huge digits over the plot.
void TestOstrumWindow::printedValuesKeepTheirSize() {
    App app;
    MainWindow& f = *app.form;
    Item(f, "solveA")->trigger();
    ProfileChartWindow& chart = *Named<ProfileChartWindow>(&f, "TempForm");
    QVERIFY(chart.isVisible());
    chart.Showbaseloadvalues1->trigger();
    const QString pdf = QString::fromStdString(app.dir.File("chart.pdf"));
    app.prompts.Files = {pdf.toStdString()};
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* window = qobject_cast<classic::PrintPreviewWindow*>(QApplication::activeModalWidget());
        if (!window) return;
        timer.stop();
        QVERIFY(window->PrintChart());
        window->BClose->click();
    });
    timer.start(10);
    chart.Printpreview1->trigger();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
    const auto page =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(boxes);
    QVERIFY(page.hasMatch());
    const double pageHeight = page.captured(2).toDouble();
    int found = 0;
    for (const std::string& value : LegendValueTexts(chart.Shown().Temperature)) {
        const QString word = QString::fromStdString(value).trimmed();
        const auto m =
            QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">") +
                               QRegularExpression::escape(word) + QStringLiteral("</word>"))
                .match(boxes);
        if (!m.hasMatch()) continue;
        ++found;
        const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
        QVERIFY2(height < 0.03 * pageHeight,
                 qPrintable(word + QStringLiteral(": ") + QString::number(height)));
    }
    QVERIFY(found >= 5);
}

QTEST_MAIN(TestOstrumWindow)
#include "tst_ostrumwindow.moc"
