#include "gui/printing/ChartCommands.h"

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>

#include "core/session/UserPrompts.h"
#include "gui/printing/ChartEditorDialog.h"
#include "gui/printing/ChartExport.h"
#include "gui/printing/ChartPreview.h"

ChartCommands::ChartCommands(QChartView* view, UserPrompts& prompts, ChartPreview& preview, QWidget* window)
    : QObject(window), m_view(view), m_prompts(prompts), m_preview(preview), m_window(window) {}

QChart* ChartCommands::Chart() const {
    return m_view->chart();
}

void ChartCommands::Connect(QAction* copy, QAction* saveAs, QAction* printPreview, QAction* printSetup,
                            QAction* editChart) {
    const std::pair<QAction*, void (ChartCommands::*)()> items[] = {
        {copy, &ChartCommands::copyToClipboard},      {saveAs, &ChartCommands::saveAs},
        {printPreview, &ChartCommands::printPreview}, {printSetup, &ChartCommands::printSetup},
        {editChart, &ChartCommands::editChart},
    };
    for (const auto& [action, handler] : items) {
        if (!action) continue;
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    }
}

void ChartCommands::copyToClipboard() {
    QGuiApplication::clipboard()->setMimeData(ChartExport::ClipboardData(Chart()));
}

void ChartCommands::saveAs() {
    if (const auto path = m_prompts.ChooseFile(ChartExport::SaveDialogOptions()))
        SaveTo(QString::fromStdString(*path));
}

bool ChartCommands::SaveTo(const QString& path) {
    QString error;
    if (ChartExport::WriteAtomically(path, ChartExport::Picture(Chart(), ChartExport::FormatOf(path)), error))
        return true;
    m_prompts.Show(MsgKind::Warning, ("Could not save the chart as " + path + ":\n" + error).toStdString(),
                   MsgButtons::Ok);
    return false;
}

void ChartCommands::printPreview() {
    const bool blue = m_bluePanel && m_bluePanel->isChecked();
    if (blue) m_bluePanel->trigger();
    m_preview.ShowPrintPreview(Chart(), m_settings);
    if (m_bluePanel && m_bluePanel->isChecked() != blue) m_bluePanel->trigger();
}

void ChartCommands::printSetup() {
    QPageSetupDialog dialog(&m_preview.Printer(), m_window);
    dialog.exec();
}

void ChartCommands::editChart() {
    ChartEditorDialog editor(Chart(), m_window);
    editor.exec();
}
