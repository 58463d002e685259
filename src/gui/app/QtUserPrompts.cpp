/*
 * Maps the core's message kinds and button sets onto QMessageBox, and its file-dialog options onto
 * QFileDialog. Show and ChooseFile both find their owner through Owner, which prefers the active
 * modal widget, then the active window, then the parent given to SetParent. ChooseFile can call
 * Show itself, to ask about replacing a name that took on the chosen filter's extension. Results
 * come back as core types: an Answer, or a file name in the system's 8-bit encoding, with an empty
 * optional when the user cancels.
 */
#include "gui/app/QtUserPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include <filesystem>

#include "core/session/FileNames.h"
#include "core/session/ProgramState.h"
#include "core/text/PrintableText.h"

namespace {

QMessageBox::Icon IconOf(MsgKind kind) {
    switch (kind) {
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    case MsgKind::Warning:
        return QMessageBox::Warning;
    }
    // Reached only for a value outside the enum; the box then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    }
    // A value outside the enum falls back to a lone OK button.
    return QMessageBox::Ok;
}

// "Display text (patterns)" as QFileDialog expects it; the display text is kept as given
// unless it lacks the pattern.
QString FilterText(const std::pair<std::string, std::string>& filter) {
    const QString text = QString::fromStdString(filter.first);
    const QString pattern = QString::fromStdString(filter.second);
    // "Data files (*.dat)" with "*.dat" already names its pattern and is kept; "Data files" with
    // "*.dat" becomes "Data files (*.dat)".
    if (text.contains(pattern)) return text;
    return text + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

} // namespace

QWidget* QtUserPrompts::Owner() const {
    // The modal dialog or window the user works in, so a stay-on-top dialog cannot cover its box.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return m_parent;
}

Answer QtUserPrompts::Show(MsgKind kind, const std::string& text, MsgButtons buttons) {
    QWidget* owner = Owner();
    QMessageBox box(IconOf(kind), QCoreApplication::applicationName(),
                    QString::fromStdString(WithControlCharsEscaped(text)), ButtonsOf(buttons), owner);
    // A box owned by a stay-on-top window is made stay-on-top too, so it cannot end up behind its
    // owner.
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Escape and the close box answer Cancel where it is offered; an OK box only has OK.
    if (buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::YesCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons == MsgButtons::Ok)
        box.setEscapeButton(QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Any other result, such as Cancel or the close box, becomes Cancel, except that an OK-only
    // box reports Ok.
    default:
        return buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

QString QtUserPrompts::StartFolder(const FileDialogOptions& options) const {
    // The dialog's own Directory comes first; without one, a save dialog starts in OutputFolder
    // and an open dialog in InputFolder.
    const std::string& folder = !options.Directory.empty() ? options.Directory
                                : options.Save             ? m_state.OutputFolder
                                                           : m_state.InputFolder;
    // A session without a folder works in the process's working directory.
    return folder.empty() ? QDir::currentPath() : QFile::decodeName(folder.c_str());
}

std::optional<std::string> QtUserPrompts::ChooseFile(const FileDialogOptions& options) {
    QFileDialog dialog(Owner(), QString::fromStdString(options.Title));
    dialog.setAcceptMode(options.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog, or an open dialog that does not need an existing file, accepts any name.
    dialog.setFileMode(options.Save || !options.MustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& f : options.Filters)
        filters << FilterText(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // SelectedFilter counts from 1, so 2 picks filters[1]; 0 or a number past the end gives
        // index -1 or out of range, and value falls back to the first filter.
        dialog.selectNameFilter(filters.value(options.SelectedFilter - 1, filters.constFirst()));
    }
    if (!options.DefaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(options.DefaultExtension));
    if (options.ExtensionFollowsFilter) {
        // On a change of filter the default suffix becomes that filter's extension, keeping the
        // caller's DefaultExtension spelling when the two match ignoring case. Capturing filters
        // and options by reference holds because the dialog runs modally inside this function.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            const qsizetype entry = filters.indexOf(filter);
            if (entry < 0) return;
            const QString extension =
                QString::fromStdString(PatternExtension(options.Filters[std::size_t(entry)].second));
            const QString given = QString::fromStdString(options.DefaultExtension);
            dialog.setDefaultSuffix(extension.compare(given, Qt::CaseInsensitive) == 0 ? given : extension);
        });
    }
    if (!options.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(StartFolder(options));
    // The preselected name is converted from the core's 8-bit encoding to a QString.
    dialog.selectFile(QFile::decodeName(options.FileName.c_str()));
    // Cancelling, or accepting with nothing selected, gives no name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The core's file names are in the system's 8-bit encoding (the ANSI code page on Windows).
    std::string chosen =
        QFile::encodeName(QDir::toNativeSeparators(dialog.selectedFiles().constFirst())).toStdString();
    if (options.ExtensionFollowsFilter) {
        // The filter's index is made 1-based to match SelectedFilter; a filter not in the list
        // gives -1 and so 0.
        const std::string named = NameForChosenFilter(chosen, options.Filters,
                                                      int(filters.indexOf(dialog.selectedNameFilter())) + 1);
        // The dialog asked about the name as typed; the name with the filter's extension is new.
        std::error_code ec;
        // With the error_code overload, a failed check counts as not existing, so no question is
        // asked in that case.
        if (named != chosen && options.OverwritePrompt && std::filesystem::exists(named, ec) &&
            Show(MsgKind::Confirmation, named + " already exists. Do you want to replace it?",
                 MsgButtons::YesNo) != Answer::Yes)
            return std::nullopt;
        chosen = named;
    }
    return chosen;
}
