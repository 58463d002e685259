// The main window's view commands: the output files after a run, the climate commands, the
// climate chart and "Edit material list", end to end through the menu.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "core/engine/Session.h"
#include "core/model/Defaults.h"
#include "gui/app/MainWindow.h"
#include "gui/climate/ClimateChartWindow.h"
#include "gui/dialogs/LayerTableDialog.h"
#include "gui/printing/EmfCheck.h"
#include "gui/results/TextViewerWindow.h"
#include "support/Named.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

// The program started in a fresh working folder holding the small climate file as CANADA.CLI
// and the material list.
struct App {
    // Both data files are copied and InputFolder is set, with a trailing slash, before MainWindow
    // is built, so the window starts with CANADA.CLI as its climate file and the material list
    // already present.
    App() : s(KeltraRules()) {
        std::filesystem::copy_file(KELTRA_TEST_DATA "/gui/SMALL.CLI", dir.Path() / "CANADA.CLI");
        std::filesystem::copy_file(KELTRA_SOURCE_DIR "/data/Mtrlkeltra.txt", dir.Path() / "Mtrlkeltra.txt");
        s.State.InputFolder = dir.Path().string() + "/";
        form = std::make_unique<MainWindow>(s, prompts);
    }
    // This gives the input folder in the same trailing-slash form used for InputFolder, for
    // building expected paths such as Folder() + "CANADA.CLI".
    std::string Folder() const { return dir.Path().string() + "/"; }

    // The temporary folder is declared first, so it exists before the constructor copies files
    // into it and is removed only after everything declared below it.
    TempDir dir;
    Session s;
    ScriptedPrompts prompts;
    // form is declared last, so it is destroyed first, before the session, prompts and folder it
    // was built with.
    std::unique_ptr<MainWindow> form;
};

// This gives a file's text as the viewer's editor shows it: bytes read as Latin-1, with CRLF
// turned into LF, so "a\r\nb" becomes "a\nb".
QString AsShown(const std::string& fileText) {
    return QString::fromLatin1(fileText.c_str()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Each slot builds its own App, so every test starts from a fresh folder, session and window.
class TestViewCommands : public QObject {
    Q_OBJECT
private slots:
    void outputViewsBeforeAndAfterARun();
    void printingTheRunsBndFileToPdf();
    void chooseClimateFile();
    void validateAndViewClimateFile();
    void climateChart();
    void badClimateFiles();
    void editMaterialList();
};

void TestViewCommands::outputViewsBeforeAndAfterARun() {
    App app;
    MainWindow& f = *app.form;
    TextViewerWindow& viewer = *Named<TextViewerWindow>(&f, "OutPutForm");
    // Each row holds a view command, the output file it shows, and the default extension and
    // filter index the viewer's open and save dialogs must then carry.
    const struct {
        QAction* item;
        const char* name;
        const char* extension;
        int entry;
    } rows[] = {
        {Item(f, "Viewmoisturefile1"), "DEFAULT.MOI", "MOI", 1},
        {Item(f, "ViewtemperaturefileTEM1"), "DEFAULT.TEM", "TEM", 2},
        {Item(f, "ViewtemperaturefileTE21"), "DEFAULT.TE2", "TE2", 3},
        {Item(f, "ViewRHfileRH1"), "DEFAULT.RH", "RH", 4},
        {Item(f, "ViewBND1"), "DEFAULT.BND", "BND", 5},
    };
    // No run yet: each says why it cannot show its file, and the viewer stays hidden.
    for (const auto& r : rows) {
        // Before any run each command is enabled, yet triggering it only leaves a message naming
        // the missing file in the output folder.
        QVERIFY(r.item->isEnabled());
        r.item->trigger();
        QVERIFY(!viewer.isVisible());
        QCOMPARE(app.prompts.Texts().back(), "Could not open the file " + app.s.State.OutputFolder + r.name +
                                                 ": No such file or directory");
    }
    // The messages are cleared here, so the empty checks after Solve2 prove that neither the run
    // nor the five views raised one.
    app.prompts.Messages.clear();

    Item(f, "Solve2")->trigger();
    QVERIFY(app.prompts.Messages.empty());
    for (const auto& r : rows) {
        r.item->trigger();
        QVERIFY2(viewer.isVisible(), r.name);
        QCOMPARE(viewer.FileName(), r.name);
        QCOMPARE(viewer.windowTitle(), QString::fromUtf8(r.name));
        // The editor must hold the file's exact text after the CRLF-to-LF step.
        QCOMPARE(viewer.Editor1->toPlainText(), AsShown(app.dir.Read(r.name)));
        // The open dialog and the save dialog both have to follow the file that is being shown.
        for (const FileDialogOptions* o : {&viewer.OpenDialogOptions(), &viewer.SaveDialogOptions()}) {
            QCOMPARE(o->DefaultExtension, r.extension);
            QCOMPARE(o->SelectedFilter, r.entry);
        }
        // An edited text is replaced by the next view without a question.
        viewer.setEditable(true);
        // The typed text sets TextChanged. No answer is queued, so the next view must replace the
        // text without asking.
        QTest::keyClicks(viewer.Editor1, "edited");
        QVERIFY(viewer.TextChanged());
        viewer.setEditable(false);
    }
    // Showing a file again after an edit clears the changed flag.
    Item(f, "ViewRHfileRH1")->trigger();
    QVERIFY(!viewer.TextChanged());
    QVERIFY(app.prompts.Messages.empty());

    // A run hides the viewer; the next data set closes it.
    app.prompts.Answers.push_back(Answer::Yes); // start the finished run afresh
    // The queued Yes answers the question Solve2 asks because a run has already finished.
    Item(f, "Solve2")->trigger();
    QVERIFY(!viewer.isVisible());
    // The BND file is shown again, so a visible viewer is there for New1 to close.
    Item(f, "ViewBND1")->trigger();
    app.prompts.Answers.push_back(Answer::No); // nothing to save in the data set
    Item(f, "New1")->trigger();
    QVERIFY(!viewer.isVisible());
}

// The BND file is printed to a PDF, and its text is read back with the pdftotext tool, which must
// be on the path.
void TestViewCommands::printingTheRunsBndFileToPdf() {
    App app;
    MainWindow& f = *app.form;
    Item(f, "Solve2")->trigger();
    Item(f, "ViewBND1")->trigger();
    QVERIFY(Named<TextViewerWindow>(&f, "OutPutForm")->isVisible());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(app.dir.File("bnd.pdf")));
    Named<TextViewerWindow>(&f, "OutPutForm")->PrintTo(printer, false);

    // The -layout flag keeps each printed line on one line of output, so the text can be compared
    // line by line with the file.
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), printer.outputFileName(), QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // Page breaks come out as form feeds, and spacing differs from the file's columns. Both sides
    // therefore drop blank lines, collapse whitespace and remove form feeds before they are
    // compared.
    QStringList printed;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.simplified().remove(QLatin1Char('\f')).isEmpty())
            printed << l.simplified().remove(QLatin1Char('\f'));
    QStringList lines;
    for (const QString& l : AsShown(app.dir.Read("DEFAULT.BND")).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty()) lines << l.simplified();
    // This guards against passing by comparing two nearly empty lists.
    QVERIFY(lines.size() > 5);
    QCOMPARE(printed, lines);
}

void TestViewCommands::chooseClimateFile() {
    App app;
    MainWindow& f = *app.form;
    // The menu text shows the current climate file's name in brackets.
    QCOMPARE(Item(f, "Climatefile1")->text(), QStringLiteral("Change climate file - [CANADA.CLI]"));
    // The text view and the chart are opened here, so the test can later see whether a change of
    // climate file hides them.
    Item(f, "ViewBND1")->trigger(); // no run yet: a message, nothing shown
    Item(f, "Viewclimatefile1")->trigger();
    Item(f, "Viewclimatefilechart1")->trigger();
    QVERIFY(Named<TextViewerWindow>(&f, "OutPutForm")->isVisible() &&
            Named<ClimateChartWindow>(&f, "ClimChartForm")->isVisible());

    // Cancelled: nothing changes.
    Item(f, "Climatefile1")->trigger();
    // No file is queued, so the scripted dialog returns nothing, as a cancel would. The dialog was
    // still offered the current file's full path and its title.
    QCOMPARE(app.prompts.Dialogs.back().FileName, app.Folder() + "CANADA.CLI");
    QCOMPARE(app.prompts.Dialogs.back().Title, "Open climate file");
    QVERIFY(Named<TextViewerWindow>(&f, "OutPutForm")->isVisible() &&
            Named<ClimateChartWindow>(&f, "ClimChartForm")->isVisible());
    QVERIFY(app.s.State.DataSaved);

    // The path is queued in lower case, and its folder is created before the command runs.
    app.prompts.Files.push_back(app.dir.File("elsewhere/test.cli"));
    std::filesystem::create_directory(app.dir.Path() / "elsewhere");
    Item(f, "Climatefile1")->trigger();
    // Only the file name is kept, upper-cased: "test.cli" becomes "TEST.CLI".
    QCOMPARE(app.s.Input.ClimateFileName, "TEST.CLI");
    QCOMPARE(Item(f, "Climatefile1")->text(), QStringLiteral("Change climate file - [TEST.CLI]"));
    QVERIFY(!Named<TextViewerWindow>(&f, "OutPutForm")->isVisible() &&
            !Named<ClimateChartWindow>(&f, "ClimChartForm")->isVisible());
    // A new climate file hides both views and marks the data as unsaved and changed since the last
    // run.
    QVERIFY(!app.s.State.DataSaved && app.s.State.InputChangedSinceRun);

    // The message names the input folder, not the folder the file was chosen from. Neither holds
    // the file, so all three commands give the same text.
    const std::string missing = "Could not find climate file " + app.Folder() + "TEST.CLI!";
    app.prompts.Messages.clear();
    for (QAction* a : {Item(f, "Validate1"), Item(f, "Viewclimatefile1"), Item(f, "Viewclimatefilechart1")})
        a->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>(3, missing));
    QVERIFY(!Named<TextViewerWindow>(&f, "OutPutForm")->isVisible() &&
            !Named<ClimateChartWindow>(&f, "ClimChartForm")->isVisible());
}

void TestViewCommands::validateAndViewClimateFile() {
    App app;
    MainWindow& f = *app.form;
    // Validating shows one information message with the sample count. The count is also stored in
    // the session's climate data.
    Item(f, "Validate1")->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>{"Number of samples : 3 (Max=8761)"});
    QCOMPARE(app.prompts.Messages[0].Kind, MsgKind::Information);
    QVERIFY(!Named<QLabel>(&f, "Panel1")->isVisible());
    QCOMPARE(app.s.Climate.Count, 3);

    // Stored upper-cased, found whatever its case on disk.
    std::filesystem::rename(app.dir.Path() / "CANADA.CLI", app.dir.Path() / "Canada.cli");
    // The name is stored as CANADA.CLI, but the viewer opens the file under its real mixed-case
    // name and shows that name in its title.
    Item(f, "Viewclimatefile1")->trigger();
    TextViewerWindow& viewer = *Named<TextViewerWindow>(&f, "OutPutForm");
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.FileName(), app.Folder() + "Canada.cli");
    QCOMPARE(viewer.windowTitle(), QString::fromStdString(app.Folder() + "Canada.cli"));
    QCOMPARE(viewer.Editor1->toPlainText(), AsShown(app.dir.Read("Canada.cli")));
    // Climate files set the extension CLI and filter index 6 for both dialogs.
    QCOMPARE(viewer.SaveDialogOptions().DefaultExtension, "CLI");
    QCOMPARE(viewer.SaveDialogOptions().SelectedFilter, 6);
    QCOMPARE(viewer.OpenDialogOptions().SelectedFilter, 6);
}

void TestViewCommands::climateChart() {
    App app;
    MainWindow& f = *app.form;
    // Before any file is drawn the title has no file name. Showing the chart adds it in brackets.
    ClimateChartWindow& chart = *Named<ClimateChartWindow>(&f, "ClimChartForm");
    QCOMPARE(chart.windowTitle(), QStringLiteral("Climate data chart"));
    Item(f, "Viewclimatefilechart1")->trigger();
    QVERIFY(chart.isVisible());
    QVERIFY(app.prompts.Messages.empty());
    QCOMPARE(chart.windowTitle(), QStringLiteral("Climate data chart - [CANADA.CLI]"));
    QCOMPARE(chart.Series[0]->count(), 3);
    // The expected x is written as the same division, so the comparison uses an identical double.
    QCOMPARE(chart.Series[0]->at(2).x(), 6048000.0 / 2628000);
    // Drawing must leave no override cursor behind.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!Named<QLabel>(&f, "Panel1")->isVisible());

    // The chart commands work on the climate chart too: saved as a metafile with its curves.
    QVERIFY(chart.SaveAs1->isEnabled() && chart.copy->isEnabled() && chart.Print1->isEnabled());
    // The queued path answers the chart's own Save as command. CheckEmf parses the written
    // metafile, which must have no errors and must contain the first series' name among its texts.
    const std::string emf = app.dir.File("climate.emf");
    app.prompts.Files.push_back(emf);
    chart.SaveAs1->trigger();
    QFile saved(QString::fromStdString(emf));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const EmfSummary summary = CheckEmf(saved.readAll());
    QVERIFY2(summary.Errors.isEmpty(), qPrintable(summary.Errors.join('\n')));
    QVERIFY(summary.Texts.contains(chart.Series[0]->name()));

    // Shown again while visible: it keeps its curves, even after the file changed on disk.
    app.dir.Write("CANADA.CLI", "2\r\n0 1 20 0 0 0.004 0.008 0\r\n3600 2 20 0 0 0.004 0.008 0\r\n");
    // The file on disk now has two samples, and a box is unchecked without a redraw. Showing the
    // chart again while it is visible must still leave three points.
    chart.CheckBoxes[0]->setChecked(false); // not redrawn by setChecked
    Item(f, "Viewclimatefilechart1")->trigger();
    QCOMPARE(chart.Series[0]->count(), 3);

    // A new data set hides it; shown again it draws the file as it is now.
    app.prompts.Answers.push_back(Answer::No);
    // New1 asks whether to save, and the queued No answers it. The new data set hides the chart.
    Item(f, "New1")->trigger();
    QVERIFY(!chart.isVisible());
    chart.CheckBoxes[0]->setChecked(true);
    // Once hidden, the chart reloads the file when shown again, so it now draws the two samples on
    // disk.
    Item(f, "Viewclimatefilechart1")->trigger();
    QCOMPARE(chart.Series[0]->count(), 2);
}

void TestViewCommands::badClimateFiles() {
    App app;
    MainWindow& f = *app.form;
    const std::string name = app.Folder() + "CANADA.CLI";
    const struct {
        const char* name;
        std::string bytes;
        std::string validated;
    } rows[] = {
        {"empty", "", "Number of samples : 0 (Max=8761)"},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\x1a\xff\xfe\n\x01\x02",
                     16),
         "Number of samples : 0 (Max=8761)"},
        {"text, not numbers", "Ottawa weather\r\nno numbers here\r\n", "Number of samples : 0 (Max=8761)"},
    };
    // Each unreadable content validates as zero samples, opens an empty chart and still opens in
    // the text view. Exactly one message, the validation one, is expected per row.
    for (const auto& r : rows) {
        app.dir.Write("CANADA.CLI", r.bytes);
        app.prompts.Messages.clear();
        Item(f, "Validate1")->trigger();
        QCOMPARE(app.prompts.Texts(), std::vector<std::string>{r.validated});
        // The chart is hidden first, because a visible chart keeps its old curves instead of
        // reading the file again.
        Named<ClimateChartWindow>(&f, "ClimChartForm")->hide();
        Item(f, "Viewclimatefilechart1")->trigger();
        QVERIFY(Named<ClimateChartWindow>(&f, "ClimChartForm")->isVisible());
        for (QLineSeries* s : Named<ClimateChartWindow>(&f, "ClimChartForm")->Series)
            QCOMPARE(s->count(), 0);
        Item(f, "Viewclimatefile1")->trigger();
        QVERIFY(Named<TextViewerWindow>(&f, "OutPutForm")->isVisible());
        QCOMPARE(Named<TextViewerWindow>(&f, "OutPutForm")->FileName(), name);
        QCOMPARE(app.prompts.Messages.size(), std::size_t(1));
    }
    // A folder of that name is no climate file.
    std::filesystem::remove(app.dir.Path() / "CANADA.CLI");
    // A directory with the climate file's name makes all three commands report that the file was
    // not found.
    std::filesystem::create_directory(app.dir.Path() / "CANADA.CLI");
    app.prompts.Messages.clear();
    for (QAction* a : {Item(f, "Validate1"), Item(f, "Viewclimatefile1"), Item(f, "Viewclimatefilechart1")})
        a->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>(3, "Could not find climate file " + name + "!"));
}

void TestViewCommands::editMaterialList() {
    App app;
    MainWindow& f = *app.form;
    TextViewerWindow& viewer = *Named<TextViewerWindow>(&f, "OutPutForm");
    // The layer table dialog is checked before and after the edit, to see whether it picks up a
    // line added to the material list.
    auto* table = qobject_cast<LayerTableDialog*>(Named<QDialog>(&f, "MoistureForm"));
    QVERIFY(table);
    const QString added = QStringLiteral("Test board 12 90 2 40 0.2 1.1");
    QVERIFY(!table->MaterialItems().contains(added));
    const std::string list = app.dir.File("Mtrlkeltra.txt");

    bool modal = false, editable = false;
    // The zero-delay call runs inside the viewer's modal loop. It checks that the viewer is modal
    // and editable, appends a line, saves over the list and exits, and that exit ends the
    // command's trigger call.
    QTimer::singleShot(0, [&] {
        modal = viewer.isVisible() && viewer.isModal();
        editable = !viewer.Editor1->isReadOnly();
        // The material list sets the extension TXT and filter index 7 for the save dialog.
        QCOMPARE(viewer.SaveDialogOptions().DefaultExtension, "TXT");
        QCOMPARE(viewer.SaveDialogOptions().SelectedFilter, 7);
        viewer.Editor1->moveCursor(QTextCursor::End);
        QTest::keyClicks(viewer.Editor1, added);
        // The list's own path answers the save dialog, so the edit is written back over the file.
        app.prompts.Files.push_back(list);
        viewer.SaveAs2->trigger();
        viewer.Exit1->trigger();
    });
    // If a step above fails, this timer hides the viewer after 20 s, which ends the modal loop so
    // the test does not hang.
    QTimer::singleShot(20000, [&] { viewer.hide(); }); // never hang on a failure
    Item(f, "Editmateriallist1")->trigger();

    QVERIFY(modal);
    QVERIFY(editable);
    QVERIFY(!viewer.isVisible());
    // The viewer returns to read-only after it closes.
    QVERIFY(viewer.Editor1->isReadOnly()); // back in the mode it had
    QVERIFY(app.prompts.Messages.empty());
    // The added text lands after a CRLF at the file's end, and the layer table then lists the new
    // material.
    QVERIFY(app.dir.Read("Mtrlkeltra.txt").ends_with("\r\n" + added.toStdString()));
    QVERIFY(table->MaterialItems().contains(added));

    // Without the list there is nothing to edit.
    std::filesystem::remove(list);
    // With the list gone, the command only reports that the file is missing and does not show the
    // viewer.
    Item(f, "Editmateriallist1")->trigger();
    QCOMPARE(app.prompts.Texts(), std::vector<std::string>{"Could not find material file Mtrlkeltra.txt"});
    QVERIFY(!viewer.isVisible());
}

// QTEST_MAIN creates the QApplication and runs each test slot in turn.
QTEST_MAIN(TestViewCommands)
#include "tst_viewcommands.moc"
