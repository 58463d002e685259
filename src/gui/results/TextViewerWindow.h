#pragma once
// The text viewer: shows, and on request edits, saves and prints, an output file, the climate
// file or the material list. Loading replaces the text without asking; closing asks to save a
// changed text unless the style says otherwise.
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>

#include "core/app/TextPrintLayout.h"
#include "core/app/ViewerFiles.h"
#include "core/session/UserPrompts.h"
#include "gui/results/TextViewerStyle.h"

class QAction;
class QPlainTextEdit;
class QPrinter;
struct ProgramState;

class TextViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    // The save dialog starts in the program directory while the text has no folder of its own;
    // a confirmed dialog moves the session's working folder, as the program's other dialogs do.
    TextViewerWindow(ProgramState& state, UserPrompts& prompts, QWidget* parent, TextViewerStyle style = {});
    ~TextViewerWindow() override;

    // Replaces the text by the file's; false, after a message naming the file and the reason,
    // when it cannot be read (the text stays then).
    bool LoadFile(const std::string& path);
    // Writes the text with CR LF line ends through a temporary file, so a failed write leaves
    // the old file whole; false after a message, with the text and its changed flag kept.
    bool SaveFile(const std::string& path);
    // Loads the file and gives both dialogs the kind's default extension and filter entry (when
    // the style's view commands set them).
    bool LoadForView(const std::string& path, ViewedFile kind);
    // A view command: LoadForView, then the window is shown; not when the file cannot be read.
    // `name` is the file's name as the caption and the dialogs give it: the path itself, or its
    // name in the session's working folder.
    bool ViewFile(const std::string& path, ViewedFile kind, const std::string& name = {});
    // Shows the window modally and returns when it is closed or hidden.
    void ShowModal();

    // The name the text was last loaded or saved under, as it was given.
    const std::string& FileName() const { return m_fileName; }
    bool TextChanged() const;
    const FileDialogOptions& OpenDialogOptions() const { return m_openDialog; }
    const FileDialogOptions& SaveDialogOptions() const { return m_saveDialog; }

    // The window became the active one: the caption shows the file name.
    void FormActivate();
    // Prints the text, or only the selected lines, on `printer`: the font shrinks (down to a
    // readable size) and the page turns so that the widest line fits, else long lines continue
    // on the next printed line after a marker; nothing is cut off.
    void PrintTo(QPrinter& printer, bool selectionOnly);
    // How the text goes onto the printer's pages.
    TextPrintLayout PrintLayout(QPrinter& printer, bool selectionOnly) const;

    // Menu handlers
    void openFile();
    void saveAs();
    void printText();
    void printSetup();
    void setEditable(bool editable);
    void chooseFont();

    QPlainTextEdit* Editor1;
    QAction* Open2;
    QAction* SaveAs2;
    QAction* Print1;
    QAction* PrintSetup1;
    QAction* Exit1;
    QAction* EditMode;
    QAction* Readonlymode;
    QAction* Font1;

signals:
    void hidden();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Message(const std::string& text);
    void ApplyFont(const QFont& font);
    QPrinter& Printer();
    // Printing to a file starts with a PDF named after the text in the working folder.
    void OfferPdfInWorkingFolder(QPrinter& printer);

    ProgramState& m_state;
    UserPrompts& m_prompts;
    std::string m_fileName;
    FileDialogOptions m_openDialog, m_saveDialog;
    std::unique_ptr<QPrinter> m_printer;
    QString m_offeredPdf;
    bool m_viewSetsFilter, m_askToSaveOnClose;
};
