#include "gui/printing/PrintPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/session/UserPrompts.h"
#include "gui/printing/PreviewPage.h"
#include "gui/printing/PrinterChoice.h"

PrintPreviewWindow::PrintPreviewWindow(UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_printer(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("MyPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    resize(712, 525);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    top->setFixedHeight(47);
    auto* topRow = new QHBoxLayout(top);
    auto* label = new QLabel(QStringLiteral("P&rinter:"), top);
    label->setObjectName(QStringLiteral("Label1"));
    Printers = new QComboBox(top);
    Printers->setObjectName(QStringLiteral("Printers"));
    Printers->setMinimumWidth(220);
    label->setBuddy(Printers);
    BSetupPrinter = new QPushButton(QStringLiteral("Printer &Setup..."), top);
    BSetupPrinter->setObjectName(QStringLiteral("BSetupPrinter"));
    BPrint = new QPushButton(QStringLiteral("&Print"), top);
    BPrint->setObjectName(QStringLiteral("BPrint"));
    BClose = new QPushButton(QStringLiteral("Close"), top);
    BClose->setObjectName(QStringLiteral("BClose"));
    BClose->setDefault(true); // Enter; Esc closes the dialog too
    topRow->addWidget(label);
    topRow->addWidget(Printers);
    topRow->addWidget(BSetupPrinter);
    topRow->addStretch();
    topRow->addWidget(BPrint);
    topRow->addWidget(BClose);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel2"));
    left->setFixedWidth(138);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(4, 4, 4, 4);

    auto* orientation = new QGroupBox(QStringLiteral("Paper Orientation:"), left);
    orientation->setObjectName(QStringLiteral("Orientation"));
    auto* orientationRows = new QVBoxLayout(orientation);
    Portrait = new QRadioButton(QStringLiteral("P&ortrait"), orientation);
    Portrait->setObjectName(QStringLiteral("Portrait"));
    Landscape = new QRadioButton(QStringLiteral("&Landscape"), orientation);
    Landscape->setObjectName(QStringLiteral("Landscape"));
    orientationRows->addWidget(Portrait);
    orientationRows->addWidget(Landscape);
    column->addWidget(orientation);

    auto* margins = new QGroupBox(QStringLiteral("Margins (%)"), left);
    margins->setObjectName(QStringLiteral("GBMargins"));
    auto* grid = new QGridLayout(margins);
    auto spin = [margins](const char* name) {
        auto* s = new QSpinBox(margins);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 100);
        s->setWrapping(false);
        return s;
    };
    UDTopMa = spin("UDTopMa");
    UDLeftMa = spin("UDLeftMa");
    UDBotMa = spin("UDBotMa");
    UDRightMa = spin("UDRightMa");
    grid->addWidget(UDTopMa, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(UDLeftMa, 1, 0);
    grid->addWidget(UDRightMa, 1, 1);
    grid->addWidget(UDBotMa, 2, 0, 1, 2, Qt::AlignHCenter);
    column->addWidget(margins);

    BReset = new QPushButton(QStringLiteral("Reset &Margins"), left);
    BReset->setObjectName(QStringLiteral("BReset"));
    BReset->setEnabled(false);
    column->addWidget(BReset);
    ShowMargins = new QCheckBox(QStringLiteral("&View Margins"), left);
    ShowMargins->setObjectName(QStringLiteral("ShowMargins"));
    ShowMargins->setChecked(true);
    column->addWidget(ShowMargins);

    auto* detail = new QGroupBox(QStringLiteral("Detail:"), left);
    detail->setObjectName(QStringLiteral("ChangeDetailGroup"));
    auto* detailGrid = new QGridLayout(detail);
    detailGrid->addWidget(new QLabel(QStringLiteral("More"), detail), 0, 0, Qt::AlignLeft);
    detailGrid->addWidget(new QLabel(QStringLiteral("Normal"), detail), 0, 1, Qt::AlignRight);
    Resolution = new QScrollBar(Qt::Horizontal, detail);
    Resolution->setObjectName(QStringLiteral("Resolution"));
    Resolution->setRange(-100, 0);
    detailGrid->addWidget(Resolution, 1, 0, 1, 2);
    column->addWidget(detail);

    CBProp = new QCheckBox(QStringLiteral("Proportional"), left);
    CBProp->setObjectName(QStringLiteral("CBProp"));
    column->addWidget(CBProp);
    Bluepan = new QCheckBox(QStringLiteral("Blue panel"), left);
    Bluepan->setObjectName(QStringLiteral("Bluepan"));
    column->addWidget(Bluepan);
    column->addStretch();

    Page = new PreviewPage(m_printer, this);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(left);
    middle->addWidget(Page, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(top);
    outer->addLayout(middle, 1);

    connect(Printers, &QComboBox::activated, this, &PrintPreviewWindow::printersChange);
    connect(BSetupPrinter, &QPushButton::clicked, this, &PrintPreviewWindow::setupPrinter);
    connect(BPrint, &QPushButton::clicked, this, &PrintPreviewWindow::print);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(Portrait, &QRadioButton::clicked, this, &PrintPreviewWindow::orientationClick);
    connect(Landscape, &QRadioButton::clicked, this, &PrintPreviewWindow::orientationClick);
    connect(UDTopMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(UDTopMa, &PrintMargins::Top, &PrintMargins::Bottom); });
    connect(UDBotMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(UDBotMa, &PrintMargins::Bottom, &PrintMargins::Top); });
    connect(UDLeftMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(UDLeftMa, &PrintMargins::Left, &PrintMargins::Right); });
    connect(UDRightMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(UDRightMa, &PrintMargins::Right, &PrintMargins::Left); });
    connect(BReset, &QPushButton::clicked, this, &PrintPreviewWindow::resetMargins);
    connect(ShowMargins, &QCheckBox::clicked, this, &PrintPreviewWindow::showMarginsClick);
    connect(Resolution, &QScrollBar::valueChanged, this, &PrintPreviewWindow::resolutionChange);
    connect(CBProp, &QCheckBox::clicked, this, &PrintPreviewWindow::proportionalClick);
    connect(Bluepan, &QCheckBox::clicked, this, &PrintPreviewWindow::bluePanelClick);
    connect(Page, &PreviewPage::marginsChanged, this, &PrintPreviewWindow::pageMarginsChanged);

    m_changingMargins = false;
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

// The installed printers, then a PDF printer, so printing always gives a result.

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
    m_changingMargins = true;
    for (auto [edit, value] : {std::pair{UDLeftMa, margins.Left}, std::pair{UDRightMa, margins.Right},
                               std::pair{UDTopMa, margins.Top}, std::pair{UDBotMa, margins.Bottom}}) {
        const QSignalBlocker block(edit);
        edit->setValue(value);
    }
    if (disableProportional && m_settings) {
        m_settings->Proportional = false;
        m_changingProportional = true;
        CBProp->setChecked(false);
        m_changingProportional = false;
    }
    m_changingMargins = false;
    if (!disableProportional)
        RefreshMargins();
    else if (m_settings)
        BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

void PrintPreviewWindow::RefreshMargins() {
    if (m_changingMargins || !m_settings) return;
    Page->Refresh();
    BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

void PrintPreviewWindow::marginEditChange(QSpinBox* edit, int PrintMargins::*margin,
                                          int PrintMargins::*opposite) {
    if (m_initialising || m_changingMargins || !m_settings) return;
    if (!MarginAccepted(edit->value(), m_settings->Margins.*opposite)) {
        const QSignalBlocker block(edit);
        edit->setValue(m_settings->Margins.*margin); // refused: the box shows the margin again
        return;
    }
    m_settings->Margins.*margin = edit->value();
    RefreshMargins();
}

void PrintPreviewWindow::orientationClick() {
    m_printer.setPageOrientation(Portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
    ApplyProportional();
    Page->Refresh();
}

void PrintPreviewWindow::printersChange() {
    SelectPrinter(m_printer, Printers->currentText());
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    orientationClick();
}

void PrintPreviewWindow::setupPrinter() {
    QPageSetupDialog dialog(&m_printer, this);
    dialog.exec();
    FillPrinterList(Printers, m_printer);
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    Page->Refresh();
}

void PrintPreviewWindow::resetMargins() {
    if (!m_settings) return;
    m_settings->Margins = m_savedMargins;
    pageMarginsChanged(m_savedMargins, false);
}

void PrintPreviewWindow::showMarginsClick() {
    Page->SetShowMargins(ShowMargins->isChecked());
}

void PrintPreviewWindow::resolutionChange() {
    if (!m_settings) return;
    m_settings->Resolution = Resolution->value();
    Page->Refresh();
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

void PrintPreviewWindow::print() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintChart();
    QApplication::restoreOverrideCursor();
}

bool PrintPreviewWindow::PrintChart() {
    return PrintPageChart(*Page, m_printer, m_prompts);
}
