#include "gui/results/TextViewerWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/FileCommands.h"
#include "core/session/ProgramState.h"
#include "core/session/SafeSave.h"
#include "core/text/LineReader.h"
#include "core/text/PrintableText.h"
#include "gui/results/WindowPlacement.h"

namespace {

QString FromBytes(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The text as 8-bit lines, as it is kept in files.
std::vector<std::string> DocumentLines(const QPlainTextEdit& editor) {
    std::vector<std::string> lines;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toLatin1().toStdString());
    return lines;
}

} // namespace

TextViewerWindow::TextViewerWindow(ProgramState& state, UserPrompts& prompts, QWidget* parent,
                                   TextViewerStyle style)
    : QMainWindow(parent, Qt::Tool), m_state(state), m_prompts(prompts),
      m_openDialog(std::move(style.OpenDialog)), m_saveDialog(std::move(style.SaveDialog)),
      m_viewSetsFilter(style.ViewCommandsSetFilter), m_askToSaveOnClose(style.AskToSaveOnClose) {
    setObjectName(QStringLiteral("OutPutForm"));
    setWindowTitle(QString::fromUtf8(ViewerFirstCaption));
    resize(style.Size);
    OpenBelowMainMenu(this); // stays on top, so it must leave the main menu free

    Editor1 = new QPlainTextEdit;
    Editor1->setObjectName(QStringLiteral("Editor1"));
    Editor1->setReadOnly(true);
    Editor1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor1->setTabChangesFocus(true);
    QPalette palette = Editor1->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128)); // navy
    Editor1->setPalette(palette);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!style.FontFamily.isEmpty()) {
        font = QFont(style.FontFamily);
        font.setStyleHint(QFont::TypeWriter); // a fixed-pitch stand-in where the family is missing
    }
    font.setPointSize(style.FontPointSize);
    ApplyFont(font);
    // Margins of 15 pixels left and 5 right, in the editor's own background.
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette pagePalette = page->palette();
    pagePalette.setColor(QPalette::Window, Editor1->palette().color(QPalette::Base));
    page->setPalette(pagePalette);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(15, 0, 5, 0);
    layout->addWidget(Editor1);
    setCentralWidget(page);

    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Open2 = item(file, "Open2", "&Open...");
    SaveAs2 = item(file, "SaveAs2", "Save &As...");
    file->addSeparator();
    Print1 = item(file, "Print1", "&Print...");
    PrintSetup1 = item(file, "PrintSetup1", "P&rint Setup...");
    file->addSeparator();
    Exit1 = item(file, "Exit1", "E&xit");
    QMenu* mode = menuBar()->addMenu(QStringLiteral("Edit mode"));
    EditMode = item(mode, "EditMode", "Yes");
    Readonlymode = item(mode, "Readonlymode", "No");
    auto* group = new QActionGroup(this);
    for (QAction* a : {EditMode, Readonlymode}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    Readonlymode->setChecked(true);
    Font1 = menuBar()->addAction(QStringLiteral("Font"));
    Font1->setObjectName(QStringLiteral("Font1"));

    connect(Open2, &QAction::triggered, this, &TextViewerWindow::openFile);
    connect(SaveAs2, &QAction::triggered, this, &TextViewerWindow::saveAs);
    connect(Print1, &QAction::triggered, this, &TextViewerWindow::printText);
    connect(PrintSetup1, &QAction::triggered, this, &TextViewerWindow::printSetup);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    connect(EditMode, &QAction::triggered, this, [this] { setEditable(true); });
    connect(Readonlymode, &QAction::triggered, this, [this] { setEditable(false); });
    connect(Font1, &QAction::triggered, this, &TextViewerWindow::chooseFont);

    m_saveDialog.Directory = state.ProgramDirectory;
}

TextViewerWindow::~TextViewerWindow() = default;

void TextViewerWindow::ApplyFont(const QFont& font) {
    Editor1->setFont(font);
    // Real tab characters, shown 8 characters wide.
    Editor1->setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
}

void TextViewerWindow::Message(const std::string& text) {
    m_prompts.Show(MsgKind::Warning, text, MsgButtons::Ok);
}

bool TextViewerWindow::TextChanged() const {
    return Editor1->document()->isModified();
}

bool TextViewerWindow::LoadFile(const std::string& path) {
    std::string reason;
    auto lines = LineReader::Open(path, reason);
    if (!lines) {
        Message("Could not open the file " + WithControlCharsEscaped(path) + ": " + reason);
        return false;
    }
    // 8-bit text as it is; CR LF and lone CR both end a line.
    std::string bytes;
    std::string_view line;
    while (lines->Next(line)) {
        bytes += line;
        if (!lines->LineEnd().empty()) bytes += '\n';
    }
    if (!lines->Problem().empty()) Message(lines->Problem());
    Editor1->setPlainText(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
    m_fileName = path;
    return true;
}

bool TextViewerWindow::SaveFile(const std::string& path) {
    // Trailing blanks are trimmed from every line, and lines end in CR LF.
    QByteArray bytes;
    bool first = true;
    for (QTextBlock b = Editor1->document()->begin(); b.isValid(); b = b.next()) {
        if (!first) bytes += "\r\n";
        first = false;
        QString line = b.text();
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        bytes += line.left(end).toLatin1();
    }
    const SaveResult saved =
        SaveFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!saved.Saved) {
        Message("Could not save the file " + path + ": " + saved.Reason);
        return false;
    }
    m_fileName = path;
    Editor1->document()->setModified(false);
    return true;
}

bool TextViewerWindow::LoadForView(const std::string& path, ViewedFile kind) {
    if (!LoadFile(path)) return false;
    if (!m_viewSetsFilter) return true;
    for (FileDialogOptions* o : {&m_openDialog, &m_saveDialog}) {
        o->DefaultExtension = ViewerExtension(kind);
        o->SelectedFilter = ViewerFilterEntry(kind);
    }
    return true;
}

bool TextViewerWindow::ViewFile(const std::string& path, ViewedFile kind, const std::string& name) {
    if (!LoadForView(path, kind)) return false;
    if (!name.empty()) m_fileName = name;
    show();
    raise();
    activateWindow();
    FormActivate();
    return true;
}

void TextViewerWindow::ShowModal() {
    hide(); // modality is taken up when a window is shown
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    FormActivate();
    QEventLoop loop;
    connect(this, &TextViewerWindow::hidden, &loop, &QEventLoop::quit);
    if (isVisible()) loop.exec();
    setWindowModality(Qt::NonModal);
}

void TextViewerWindow::FormActivate() {
    if (!m_fileName.empty()) setWindowTitle(QString::fromStdString(m_fileName));
}

void TextViewerWindow::openFile() {
    m_openDialog.FileName.clear();
    const auto chosen = ChooseFileFollowingFolder(m_prompts, m_state, m_openDialog);
    if (!chosen || !LoadFile(*chosen)) return;
    setWindowTitle(QString::fromStdString(ViewerDialogCaption(*chosen)));
}

void TextViewerWindow::saveAs() {
    m_saveDialog.FileName = m_fileName;
    const auto chosen = ChooseFileFollowingFolder(m_prompts, m_state, m_saveDialog);
    if (!chosen || !SaveFile(*chosen)) return;
    setWindowTitle(QString::fromStdString(ViewerDialogCaption(*chosen)));
}

QPrinter& TextViewerWindow::Printer() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void TextViewerWindow::printText() {
    QPrinter& printer = Printer();
    OfferPdfInWorkingFolder(printer);
    QPrintDialog dialog(&printer, this);
    // The range shows how many pages the whole text takes; no page range is offered.
    const int pages = PrintLayout(printer, false).Pages;
    dialog.setMinMax(1, pages);
    printer.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, Editor1->textCursor().hasSelection());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    printer.setPrintRange(QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer, printer.printRange() == QPrinter::Selection);
}

void TextViewerWindow::OfferPdfInWorkingFolder(QPrinter& printer) {
    // Only where printing goes to a file anyway: a real printer stays the first choice.
    if (printer.outputFormat() != QPrinter::PdfFormat && !printer.printerName().isEmpty()) return;
    if (!printer.outputFileName().isEmpty() && printer.outputFileName() != m_offeredPdf) return;
    const std::string name =
        m_fileName.empty() ? "print" : std::filesystem::path(m_fileName).filename().string();
    m_offeredPdf =
        QString::fromStdString((std::filesystem::path(m_state.OutputFolder) / (name + ".pdf")).string());
    printer.setOutputFileName(m_offeredPdf);
}

TextPrintLayout TextViewerWindow::PrintLayout(QPrinter& printer, bool selectionOnly) const {
    std::optional<TextSelection> selection;
    const QTextCursor cursor = Editor1->textCursor();
    if (selectionOnly && cursor.hasSelection()) {
        const QTextDocument* doc = Editor1->document();
        const QTextBlock start = doc->findBlock(cursor.selectionStart());
        const QTextBlock end = doc->findBlock(cursor.selectionEnd());
        selection = TextSelection{{start.blockNumber(), cursor.selectionStart() - start.position()},
                                  {end.blockNumber(), cursor.selectionEnd() - end.position()}};
    }
    const QFont font = Editor1->font();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    const QFontMetricsF metrics(font, &printer);
    const double advance =
        std::max(metrics.horizontalAdvance(QLatin1Char('0')), metrics.horizontalAdvance(QLatin1Char('M')));
    const FontShape shape{advance * 72.0 / printer.logicalDpiX() / points,
                          metrics.lineSpacing() * 72.0 / printer.logicalDpiY() / points};
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
    const PageExtent portrait{std::min(page.width(), page.height()), std::max(page.width(), page.height())};
    return LayOutPrintedText(PrintedLines(DocumentLines(*Editor1), selection), points, shape, portrait,
                             printer.pageLayout().orientation() == QPageLayout::Landscape);
}

void TextViewerWindow::PrintTo(QPrinter& printer, bool selectionOnly) {
    const TextPrintLayout layout = PrintLayout(printer, selectionOnly);
    printer.setPageOrientation(layout.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
        Message("Could not start printing on " + printer.printerName().toStdString() + ".");
        return;
    }
    QFont font(Editor1->font(), painter.device());
    font.setPointSizeF(layout.Points);
    painter.setFont(font);
    painter.setPen(Editor1->palette().color(QPalette::Text));
    const QFontMetricsF metrics(font, painter.device());
    const double pageWidth = painter.device()->width();
    double y = 0;
    int onPage = 0;
    for (const std::string& line : layout.Lines) {
        if (onPage == layout.LinesPerPage) { // the page is full
            printer.newPage();
            y = 0;
            onPage = 0;
        }
        painter.drawText(QRectF(0, y, pageWidth, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, FromBytes(line));
        y += metrics.lineSpacing();
        ++onPage;
    }
    painter.end();
}

void TextViewerWindow::printSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void TextViewerWindow::setEditable(bool editable) {
    (editable ? EditMode : Readonlymode)->setChecked(true);
    Editor1->setReadOnly(!editable);
}

void TextViewerWindow::chooseFont() {
    // The dialog lists installed families only: it opens on the family the editor really shows
    // (a fixed-pitch stand-in where Courier is missing), so OK without changes keeps the look.
    QFont current = Editor1->font();
    current.setFamily(QFontInfo(current).family());
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, this);
    if (ok) ApplyFont(font);
}

void TextViewerWindow::closeEvent(QCloseEvent* event) {
    if (TextChanged()) {
        if (m_askToSaveOnClose &&
            m_prompts.Show(MsgKind::Confirmation, ViewerSaveQuestion, MsgButtons::YesNo) == Answer::Yes) {
            // The window stays open whether or not the text is saved.
            saveAs();
            event->ignore();
            return;
        }
        Editor1->document()->setModified(false); // the changes are dropped
    }
    event->accept();
}

void TextViewerWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    emit hidden();
}

void TextViewerWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}
