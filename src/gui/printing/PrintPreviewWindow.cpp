#include "gui/printing/PrintPreviewWindow.h"

#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gui/printing/PrinterChoice.h"

PrintPreviewWindow::PrintPreviewWindow(UserPrompts& prompts, QWidget* parent)
    : PrintPreviewBase(prompts, parent,
                       {.Size = {712, 525},
                        .PrinterLabelName = "Label1",
                        .EnterCloses = true,
                        .OrientationName = "Orientation",
                        .MarginNames = {"UDTopMa", "UDLeftMa", "UDBotMa", "UDRightMa"},
                        .MarginStep = 1,
                        .ViewMarginsName = "ShowMargins",
                        .DetailCaption = "Detail:",
                        .DetailName = "ChangeDetailGroup",
                        .ResolutionName = "Resolution",
                        .Options = {{"CBProp", "Proportional"}, {"Bluepan", "Blue panel"}},
                        .PageStyle = {}}),
      CBProp(m_options[0]), Bluepan(m_options[1]) {
    connect(CBProp, &QCheckBox::clicked, this, &PrintPreviewWindow::proportionalClick);
    connect(Bluepan, &QCheckBox::clicked, this, &PrintPreviewWindow::bluePanelClick);
    m_initialising = true; // until the preview is first shown
}

void PrintPreviewWindow::ShowPrintPreview(QChart* chart, ChartPrintSettings& settings) {
    m_chart = chart;
    m_settings = &settings;
    Page->SetImage(chart, &settings);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}

void PrintPreviewWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_initialising = true;
    {
        const QSignalBlocker block(Bluepan);
        Bluepan->setChecked(m_bluePanel && m_bluePanel->isChecked());
    }
    FillPrinterList(Printers, m_printer);
    m_printer.setPageOrientation(QPageLayout::Landscape);
    if (m_settings) {
        const QSignalBlocker blockProp(CBProp), blockDetail(Resolution);
        CBProp->setChecked(m_settings->Proportional);
        Resolution->setValue(m_settings->Resolution);
        m_savedMargins = m_settings->Margins;
        ApplyProportional();
    }
    m_initialising = false;
}

void PrintPreviewWindow::ApplyProportional() {
    if (!m_settings) return;
    if (m_settings->Proportional && m_chart) {
        const QRect page = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        m_settings->Margins = ProportionalMargins(page.width(), page.height(), m_chart->size().width(),
                                                  m_chart->size().height());
        m_savedMargins = m_settings->Margins;
    }
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    pageMarginsChanged(m_settings->Margins, false);
}

void PrintPreviewWindow::pageMarginsChanged(const PrintMargins& margins, bool disableProportional) {
    PutMargins(margins);
    if (disableProportional && m_settings) {
        m_settings->Proportional = false;
        m_changingProportional = true;
        CBProp->setChecked(false);
        m_changingProportional = false;
    }
    if (!disableProportional)
        RefreshMargins();
    else if (m_settings)
        BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

void PrintPreviewWindow::proportionalClick() {
    if (m_changingProportional || !m_settings) return;
    m_settings->Proportional = CBProp->isChecked();
    ApplyProportional();
}

void PrintPreviewWindow::bluePanelClick() {
    if (m_bluePanel && Bluepan->isChecked() != m_bluePanel->isChecked()) m_bluePanel->trigger();
    Page->Refresh();
    update();
}
