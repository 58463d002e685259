#include "classic/gui/PrintPreviewWindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gui/printing/PrinterChoice.h"

namespace classic {

PrintPreviewWindow::PrintPreviewWindow(UserPrompts& prompts, QWidget* parent)
    : PrintPreviewBase(prompts, parent,
                       {.Size = {670, 467},
                        .PrinterLabelName = nullptr,
                        .EnterCloses = false,
                        .OrientationName = "RGOrient",
                        .MarginNames = {"SETopMa", "SELeftMa", "SEBotMa", "SERightMa"},
                        .MarginStep = 5,
                        .ViewMarginsName = "CBShowMargins",
                        .DetailCaption = "Chart Detail:",
                        .DetailName = "GroupBox1",
                        .ResolutionName = "SBResolution",
                        .Options = {},
                        // Plain margin lines, the whole page redrawn at each drag, the chart not
                        // cut at the margins, and a move that would take a corner off the paper
                        // refused.
                        .PageStyle = {false, false, MoveRule::RefuseOffPaper}}) {}

void PrintPreviewWindow::ShowPrintPreview(QChart* chart, ChartPrintSettings& settings) {
    m_settings = &settings;
    Page->SetImage(chart, &settings);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void PrintPreviewWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_settings) return;
    m_savedMargins = m_settings->Margins;
    FillPrinterList(Printers, m_printer);
    m_printer.setPageOrientation(QPageLayout::Landscape);
    {
        const QSignalBlocker block(Resolution);
        Resolution->setValue(m_settings->Resolution);
    }
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    PutMargins(m_settings->Margins);
    BReset->setEnabled(false);
    Page->Refresh();
}

// Esc does not close the preview: only Close does.
void PrintPreviewWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

// A drag wrote the margins into the chart's settings and redraws the page itself.
void PrintPreviewWindow::pageMarginsChanged(const PrintMargins& margins, bool) {
    PutMargins(margins);
    if (m_settings) BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

} // namespace classic
