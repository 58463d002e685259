// The text viewer on its own: editor settings, loading and saving with their captions and
// failures, edit mode, the close question, printing to a PDF file.
#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/session/ProgramState.h"
#include "gui/results/TextViewerWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <sys/stat.h>

namespace {

// Members are built in declaration order. dir comes first so the state's lambda can read its path,
// and window comes last so the state and prompts it is given already exist.
struct Viewer {
    TempDir dir;
    ProgramState state = [this] {
        ProgramState st;
        // All three folders point at the temporary folder with a trailing slash, which the save
        // dialog then reports as its Directory.
        st.ProgramDirectory = st.InputFolder = st.OutputFolder = dir.Path().string() + "/";
        return st;
    }();
    ScriptedPrompts prompts;
    TextViewerWindow window{state, prompts, nullptr};
};

// The text of a PDF file as pdftotext reads it, each line's blanks collapsed.
QStringList PdfLines(const QString& pdf) {
    QProcess p;
    // With -layout, pdftotext keeps each printed line on one line, and "-" sends the text to
    // standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The wait is 60 s. A missing tool, a timeout or a failure gives an empty list, which then
    // fails the comparisons that follow.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // simplified() collapses runs of blanks so layout spacing doesn't matter, form feeds from
        // page breaks are removed, and empty lines are left out altogether.
        const QString s = l.simplified().remove(QLatin1Char('\f'));
        if (!s.isEmpty()) lines << s;
    }
    return lines;
}

QString Simplified(const std::string& line) {
    // Editor lines are put into the same blank-collapsed form as the PDF lines they are compared
    // with.
    return QString::fromLatin1(line.c_str()).simplified();
}

} // namespace

class TestTextViewer : public QObject {
    Q_OBJECT
private slots:
    void editorSettingsAndMenu();
    void viewCommandLoadsAndSetsTheDialogs();
    void editModeRefusesTyping();
    void closeQuestion_data();
    void closeQuestion();
    void openAndSaveAsCaptions();
    void failedLoadKeepsTheText();
    void failedSaveKeepsTheTextAndFlag();
    void printsLinesToPdf();
    void printDialogOffersSelectionOnlyWithOne();
    void wideLinesArePrintedWhole();
    void printDialogCountsPagesAndOffersTheWorkingFolder();
    void fontDialogOpensOnTheViewersFont_data();
    void fontDialogOpensOnTheViewersFont();
};

void TestTextViewer::editorSettingsAndMenu() {
    Viewer v;
    TextViewerWindow& w = v.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Calculated output data"));
    QCOMPARE(w.size(), QSize(753, 305));
    QVERIFY(w.windowFlags() & Qt::Tool);
    QVERIFY(w.Editor1->isReadOnly());
    QCOMPARE(w.Editor1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(w.Editor1->tabChangesFocus());
    QVERIFY(QFontInfo(w.Editor1->font()).fixedPitch());
    QCOMPARE(w.Editor1->font().pointSize(), 9);
    QCOMPARE(w.Editor1->palette().color(QPalette::Text), QColor(0, 0, 128));
    const QFontMetricsF fm(w.Editor1->font());
    // A tab stop is as wide as eight blanks in the editor's font.
    QCOMPARE(w.Editor1->tabStopDistance(), 8 * fm.horizontalAdvance(QLatin1Char(' ')));

    const struct {
        QAction* action;
        const char* name;
        const char* caption;
    } items[] = {
        {w.Open2, "Open2", "&Open..."},
        {w.SaveAs2, "SaveAs2", "Save &As..."},
        {w.Print1, "Print1", "&Print..."},
        {w.PrintSetup1, "PrintSetup1", "P&rint Setup..."},
        {w.Exit1, "Exit1", "E&xit"},
        {w.EditMode, "EditMode", "Yes"},
        {w.Readonlymode, "Readonlymode", "No"},
        {w.Font1, "Font1", "Font"},
    };
    // Each action is checked by object name and by caption, mnemonic & included, and must be
    // enabled. EditMode and Readonlymode are the Yes and No of one choice.
    for (const auto& i : items) {
        QCOMPARE(i.action->objectName(), QString::fromUtf8(i.name));
        QCOMPARE(i.action->text(), QString::fromUtf8(i.caption));
        QVERIFY(i.action->isEnabled());
    }
    QVERIFY(w.Readonlymode->isChecked());
    QVERIFY(!w.EditMode->isChecked());
    QVERIFY(w.Font1->menu() == nullptr); // a command on the menu bar itself

    // Before any file is loaded the dialogs have their defaults: .out for opening, .cli for
    // saving, an overwrite prompt, and the folder from ProgramState.
    QCOMPARE(w.OpenDialogOptions().Title, "Open file");
    QCOMPARE(w.OpenDialogOptions().DefaultExtension, "out");
    QCOMPARE(w.SaveDialogOptions().Title, "Save file");
    QCOMPARE(w.SaveDialogOptions().DefaultExtension, "cli");
    QVERIFY(w.SaveDialogOptions().OverwritePrompt);
    QCOMPARE(w.SaveDialogOptions().Directory, v.dir.Path().string() + "/");
    QCOMPARE(w.OpenDialogOptions().Filters.size(), std::size_t(8));
}

void TestTextViewer::viewCommandLoadsAndSetsTheDialogs() {
    Viewer v;
    TextViewerWindow& w = v.window;
    // The file is written with CR LF line ends, which the editor shows as plain LF.
    const std::string path = v.dir.Write("DEFAULT.BND", "1,  -10.4558\r\n2,  -4.8634\r\n");
    QVERIFY(w.ViewFile(path, ViewedFile::BND));
    QVERIFY(w.isVisible());
    QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("1,  -10.4558\n2,  -4.8634\n"));
    // Loading does not count as a change, so TextChanged stays false.
    QVERIFY(!w.TextChanged());
    QCOMPARE(w.windowTitle(), QString::fromStdString(path));
    // Viewing a BND file sets both dialogs to its extension and to filter index 5.
    for (const FileDialogOptions* o : {&w.OpenDialogOptions(), &w.SaveDialogOptions()}) {
        QCOMPARE(o->DefaultExtension, "BND");
        QCOMPARE(o->SelectedFilter, 5);
    }
}

void TestTextViewer::editModeRefusesTyping() {
    Viewer v;
    TextViewerWindow& w = v.window;
    QVERIFY(w.LoadFile(v.dir.Write("A.TXT", "abc\r\n")));
    w.show();
    // Typing in read-only mode changes nothing and leaves the changed flag clear.
    QTest::keyClicks(w.Editor1, "xyz");
    QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("abc\n"));
    QVERIFY(!w.TextChanged());

    w.EditMode->trigger();
    QVERIFY(w.EditMode->isChecked() && !w.Readonlymode->isChecked());
    QTest::keyClicks(w.Editor1, "xyz");
    // In edit mode the cursor sits at the start, so "xyz" lands before "abc".
    QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("xyzabc\n"));
    QVERIFY(w.TextChanged());

    w.Readonlymode->trigger();
    QVERIFY(w.Readonlymode->isChecked() && !w.EditMode->isChecked());
    // Back in read-only mode typing is ignored again, while the earlier edit stays.
    QTest::keyClicks(w.Editor1, "q");
    QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("xyzabc\n"));
}

void TestTextViewer::closeQuestion_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // Answer
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("changedAfter");
    // The columns are: whether the text is edited, the scripted answer, the name a save dialog
    // returns (empty meaning the dialog is cancelled), whether the window stays open, and whether
    // the changed flag is still set.
    QTest::newRow("unchanged closes at once") << false << int(Answer::Ok) << QString() << false << false;
    QTest::newRow("No drops the changes") << true << int(Answer::No) << QString() << false << false;
    // Yes with no file scripted cancels the save dialog, so the window stays open and the change
    // remains.
    QTest::newRow("Yes, save cancelled") << true << int(Answer::Yes) << QString() << true << true;
    // A successful save after Yes also keeps the window open, but clears the flag.
    QTest::newRow("Yes, saved") << true << int(Answer::Yes) << QStringLiteral("SAVED.TXT") << true << false;
}

void TestTextViewer::closeQuestion() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, staysOpen);
    QFETCH(bool, changedAfter);
    Viewer v;
    TextViewerWindow& w = v.window;
    // The working folder is kept here and restored after the close, so later tests don't run in
    // whatever folder the close left behind.
    const auto saved = std::filesystem::current_path();
    QVERIFY(w.ViewFile(v.dir.Write("NOTE.TXT", "one\r\n"), ViewedFile::TXT));
    if (edited) {
        w.setEditable(true);
        QTest::keyClicks(w.Editor1, "new ");
    }
    // An answer is scripted even where no question is expected; the unchanged row then checks that
    // no message was shown at all.
    v.prompts.Answers.push_back(static_cast<Answer>(answer));
    if (!saveTo.isEmpty()) v.prompts.Files.push_back(v.dir.File(saveTo.toStdString()));
    w.Exit1->trigger();
    std::filesystem::current_path(saved);

    QCOMPARE(w.isVisible(), staysOpen);
    QCOMPARE(w.TextChanged(), changedAfter);
    if (edited) {
        // Only an edited text asks, exactly once, as a Yes/No confirmation.
        QCOMPARE(v.prompts.Texts(),
                 std::vector<std::string>{"Text file has been changed. Do you want to save?"});
        QCOMPARE(v.prompts.Messages[0].Kind, MsgKind::Confirmation);
        QCOMPARE(v.prompts.Messages[0].Buttons, MsgButtons::YesNo);
    } else {
        QVERIFY(v.prompts.Messages.empty());
    }
    if (edited && staysOpen) QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("new one\n"));
    if (!saveTo.isEmpty()) {
        // The typed "new " comes before the original line, and the save writes CR LF line ends;
        // the save dialog starts on the current file's name.
        QCOMPARE(v.dir.Read(saveTo.toStdString()), "new one\r\n");
        QCOMPARE(v.prompts.Dialogs.back().FileName, v.dir.File("NOTE.TXT"));
    }
    // Hiding, as a run or a new climate file does, asks nothing.
    w.show();
    w.hide();
    QCOMPARE(v.prompts.Messages.size(), std::size_t(edited ? 1 : 0));
}

void TestTextViewer::openAndSaveAsCaptions() {
    Viewer v;
    TextViewerWindow& w = v.window;
    const auto saved = std::filesystem::current_path();
    w.show();
    // The file name is in lower case. After Open, the title shows the name part in capitals and
    // the editor shows the text with LF line ends.
    v.prompts.Files.push_back(v.dir.Write("wall.moi", "a  \r\n\tb\r\n"));
    w.Open2->trigger();
    // With nothing loaded yet, the open dialog starts without a file name.
    QCOMPARE(v.prompts.Dialogs.back().FileName, "");
    QCOMPARE(v.prompts.Dialogs.back().Title, "Open file");
    QCOMPARE(w.windowTitle(), QStringLiteral("WALL.MOI"));
    QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("a  \n\tb\n"));
    w.FormActivate(); // activated again: the name as it was given
    QCOMPARE(w.windowTitle(), QString::fromStdString(v.dir.File("wall.moi")));

    std::filesystem::create_directory(v.dir.Path() / "sub");
    v.prompts.Files.push_back(v.dir.File("sub/copy.txt"));
    w.SaveAs2->trigger();
    std::filesystem::current_path(saved);
    // Save As starts on the loaded file's full name and opens as a save dialog.
    QCOMPARE(v.prompts.Dialogs.back().FileName, v.dir.File("wall.moi"));
    QVERIFY(v.prompts.Dialogs.back().Save);
    QCOMPARE(w.windowTitle(), QStringLiteral("COPY.TXT"));
    // Trailing blanks trimmed, tabs kept, CR LF line ends.
    QCOMPARE(v.dir.Read("sub/copy.txt"), "a\r\n\tb\r\n");
    // After saving, the viewer's file is the new one in the subfolder.
    QCOMPARE(w.FileName(), v.dir.File("sub/copy.txt"));
}

void TestTextViewer::failedLoadKeepsTheText() {
    Viewer v;
    TextViewerWindow& w = v.window;
    QVERIFY(w.LoadFile(v.dir.Write("KEEP.TXT", "kept\r\n")));
    w.setEditable(true);
    QTest::keyClicks(w.Editor1, "x");
    const std::string missing = v.dir.File("DEFAULT.MOI");
    // ViewFile on a missing file fails without showing the window. The edited text, the changed
    // flag and the dialogs' default extension all stay as they were.
    QVERIFY(!w.ViewFile(missing, ViewedFile::MOI));
    QVERIFY(!w.isVisible());
    QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("xkept\n"));
    QVERIFY(w.TextChanged());
    QCOMPARE(w.OpenDialogOptions().DefaultExtension, "out");
    // The message names the file and gives the system's reason.
    QCOMPARE(v.prompts.Texts(),
             std::vector<std::string>{"Could not open the file " + missing + ": No such file or directory"});
    // A folder is no text file either.
    QVERIFY(!w.LoadFile(v.dir.Path().string()));
    QVERIFY(v.prompts.Texts().back().find(v.dir.Path().string()) != std::string::npos);
    // Nor is a FIFO, refused at once instead of waiting for a writer.
    QCOMPARE(::mkfifo(v.dir.File("PIPE.MOI").c_str(), 0600), 0);
    QVERIFY(!w.LoadFile(v.dir.File("PIPE.MOI")));
    QCOMPARE(v.prompts.Texts().back(),
             "Could not open the file " + v.dir.File("PIPE.MOI") + ": it is not a regular file");
    // None of the failed loads replaces the viewer's current file name.
    QCOMPARE(w.FileName(), v.dir.File("KEEP.TXT"));
}

void TestTextViewer::failedSaveKeepsTheTextAndFlag() {
    Viewer v;
    TextViewerWindow& w = v.window;
    QVERIFY(w.LoadFile(v.dir.Write("KEEP.TXT", "kept\r\n")));
    w.setEditable(true);
    QTest::keyClicks(w.Editor1, "x");
    std::filesystem::create_directory(v.dir.Path() / "FOLDER.TXT");
    // Two saves must fail: one to a path under folders that don't exist, and one to a name already
    // taken by a directory.
    for (const std::string& target : {v.dir.File("no/such/folder/A.TXT"), v.dir.File("FOLDER.TXT")}) {
        QVERIFY(!w.SaveFile(target));
        const std::string text = v.prompts.Texts().back();
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with the prefix; the next line checks that a reason follows it.
        QVERIFY2(text.rfind("Could not save the file " + target + ": ", 0) == 0, text.c_str());
        QVERIFY(text.size() > ("Could not save the file " + target + ": ").size()); // the reason
        QVERIFY(w.TextChanged());
        QCOMPARE(w.Editor1->toPlainText(), QStringLiteral("xkept\n"));
        QCOMPARE(w.FileName(), v.dir.File("KEEP.TXT"));
    }
    // The original file and the directory in the way are both left as they were.
    QCOMPARE(v.dir.Read("KEEP.TXT"), "kept\r\n");
    QVERIFY(std::filesystem::is_directory(v.dir.Path() / "FOLDER.TXT"));
}

void TestTextViewer::printsLinesToPdf() {
    Viewer v;
    TextViewerWindow& w = v.window;
    // A run's BND file, long enough for more than one page.
    const std::string bnd = KELTRA_TEST_DATA "/cases/default-days/expected/DAYS.BND";
    QVERIFY(w.LoadFile(bnd));
    // Only non-empty lines are kept, since PdfLines drops empty lines too.
    std::vector<std::string> lines;
    for (QTextBlock b = w.Editor1->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty()) lines.push_back(b.text().toStdString());
    QString all;
    // Eight copies make the text long enough for several pages.
    for (int i = 0; i < 8; ++i)
        all += w.Editor1->toPlainText();
    w.Editor1->setPlainText(all);

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString(v.dir.File("all.pdf"));
    printer.setOutputFileName(pdf);
    w.PrintTo(printer, false);
    const QStringList printed = PdfLines(pdf);
    // Each non-empty line of all eight copies must print as one line; the first copy is also
    // compared line by line.
    QCOMPARE(printed.size(), qsizetype(8 * lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        QCOMPARE(printed[qsizetype(i)], Simplified(lines[i]));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(60000));
    // pdfinfo must report between 2 and 9 pages.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-9]"))));

    // A selection from inside line 3 to inside line 4: two lines, the first blanked before it.
    QTextCursor c(w.Editor1->document()->findBlockByNumber(2));
    // The anchor is set 3 characters into the third line, and the selection ends 12 characters
    // into the fourth.
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    QTextCursor end(w.Editor1->document()->findBlockByNumber(3));
    end.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 12);
    c.setPosition(end.position(), QTextCursor::KeepAnchor);
    w.Editor1->setTextCursor(c);
    const QString part = QString::fromStdString(v.dir.File("part.pdf"));
    printer.setOutputFileName(part);
    w.PrintTo(printer, true);
    // Only the selected part prints: the third line from character 3 and the first 12 characters
    // of the fourth. Simplified drops the blanks printed before the first part.
    QCOMPARE(PdfLines(part),
             (QStringList{Simplified(lines[2].substr(3)), Simplified(lines[3].substr(0, 12))}));
}

void TestTextViewer::printDialogOffersSelectionOnlyWithOne() {
    Viewer v;
    TextViewerWindow& w = v.window;
    QVERIFY(w.LoadFile(v.dir.Write("A.TXT", "first\r\nsecond\r\n")));
    w.show();
    for (bool select : {false, true}) {
        if (select) w.Editor1->selectAll();
        int offered = -1, pageRanges = -1;
        QTimer poll;
        // The print dialog is modal, so trigger() does not return until it closes. This timer
        // polls every 20 ms for the dialog, reads its options and rejects it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                offered = d->testOption(QAbstractPrintDialog::PrintSelection);
                pageRanges = d->testOption(QAbstractPrintDialog::PrintPageRange);
                d->reject();
            }
        });
        poll.start(20);
        // After 20 s any modal window still open is closed, so a dialog the poll misses cannot
        // hang the test.
        QTimer::singleShot(20000, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        w.Print1->trigger();
        poll.stop();
        // Printing a selection is offered only when text is selected; page ranges are never
        // offered.
        QCOMPARE(offered, int(select));
        QCOMPARE(pageRanges, 0);
    }
}

namespace {

// The temperatures of a 60-cell TE2 file: 30 print-outs of 552 characters.
QString WideTemperatures() {
    QString text = QStringLiteral("Print, time (s), temperatures T(1..N):\n");
    for (int print = 1; print <= 30; ++print) {
        // Each row starts with 4 + 1 + 7 = 12 characters for the print number and time, followed
        // by 60 values of 9 characters each: 12 + 540 = 552.
        text += QString::asprintf("%4d %7d", print, print * 21600);
        for (int cell = 1; cell <= 60; ++cell)
            text += QString::asprintf(" %8.4f", print + cell / 1000.0);
        text += QLatin1Char('\n');
    }
    return text;
}

QStringList Words(const QString& text) {
    // Splitting on any run of whitespace, line ends included, gives the words in order.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

// Every temperature of every line reaches the paper, in order; long lines continue after ">".
void TestTextViewer::wideLinesArePrintedWhole() {
    Viewer v;
    TextViewerWindow& w = v.window;
    w.Editor1->setPlainText(WideTemperatures());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = QString::fromStdString(v.dir.File("wide.pdf"));
    printer.setOutputFileName(pdf);
    // PrintLayout gives the page count the print will produce, which is compared below with what
    // pdfinfo finds.
    const int pages = w.PrintLayout(printer, false).Pages;
    w.PrintTo(printer, false);
    QStringList printed;
    for (const QString& line : PdfLines(pdf))
        printed << Words(line);
    // The ">" continuation marks are dropped so the printed words can be compared with the
    // editor's words.
    printed.removeAll(QStringLiteral(">"));
    QCOMPARE(printed, Words(w.Editor1->toPlainText()));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(60000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(infoText));
    // The page must be landscape: pdfinfo either says so or gives A4's sides in points as 842 x
    // 595.
    QVERIFY(infoText.contains(QStringLiteral("landscape")) || infoText.contains(QStringLiteral("842 x 595")));
}

void TestTextViewer::printDialogCountsPagesAndOffersTheWorkingFolder() {
    Viewer v;
    TextViewerWindow& w = v.window;
    const std::string te2 = v.dir.Write("DEFAULT.TE2", WideTemperatures().toStdString());
    QVERIFY(w.LoadFile(te2));
    w.show();
    int maxPage = -1;
    QString fileName;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            maxPage = d->maxPage();
            // The dialog's file name field, found by object name, holds the output file offered
            // for printing to a file.
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"))) fileName = name->text();
            d->reject();
        }
    });
    poll.start(20);
    w.Print1->trigger();
    poll.stop();
    QVERIFY(maxPage > 1);
    // The offered name is the loaded file's full path with ".pdf" appended, inside the working
    // folder.
    QCOMPARE(fileName, QString::fromStdString(v.dir.File("DEFAULT.TE2.pdf")));
}

void TestTextViewer::fontDialogOpensOnTheViewersFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    // An empty family stands for the viewer's default fixed-pitch font. Courier may be missing,
    // and then a substitute is used.
    QTest::newRow("keltra: the fixed-pitch font, 9 pt") << "" << 9;
    QTest::newRow("ostrum: Courier 10 pt") << "Courier" << 10;
}

// OK without changes keeps the viewer's fixed-pitch font, also where the family is missing.
void TestTextViewer::fontDialogOpensOnTheViewersFont() {
    QFETCH(QString, family);
    QFETCH(int, points);
    ProgramState state;
    ScriptedPrompts prompts;
    TextViewerStyle style;
    style.FontFamily = family;
    style.FontPointSize = points;
    // The style goes to the constructor, so the editor starts with that family and size.
    TextViewerWindow w(state, prompts, nullptr, style);
    const QFont font = w.Editor1->font();
    w.show();
    QFont offered;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // accept() without changes takes the font the dialog opened on.
        if (auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            offered = d->currentFont();
            d->accept();
        }
    });
    poll.start(20);
    w.Font1->trigger();
    poll.stop();
    // The dialog opens on the family actually resolved for the editor's font, not on the name that
    // was asked for.
    QCOMPARE(offered.family(), QFontInfo(font).family());
    QCOMPARE(offered.pointSize(), points);
    // After OK, the editor still has a fixed-pitch font at the requested point size.
    QVERIFY(QFontInfo(w.Editor1->font()).fixedPitch());
    QCOMPARE(w.Editor1->font().pointSize(), points);
}

QTEST_MAIN(TestTextViewer)
#include "tst_textviewer.moc"
