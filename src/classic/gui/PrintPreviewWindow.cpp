#include "classic/gui/PrintPreviewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/session/UserPrompts.h"
#include "gui/printing/PreviewPage.h"
#include "gui/printing/PrintPreviewWindow.h"
#include "gui/printing/PrinterChoice.h"

namespace classic {

namespace {

// Plain margin lines, the whole page redrawn at each drag, the chart not cut at the margins, and
// a move that would take a corner off the paper refused.
constexpr PreviewPageStyle PageStyle{false, false, MoveRule::RefuseOffPaper};

} // namespace

PrintPreviewWindow::PrintPreviewWindow(UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_printer(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("MyPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    resize(670, 467);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    top->setFixedHeight(47);
    auto* topRow = new QHBoxLayout(top);
    auto* label = new QLabel(QStringLiteral("P&rinter:"), top);
    Printers = new QComboBox(top);
    Printers->setObjectName(QStringLiteral("Printers"));
    Printers->setMinimumWidth(220);
    label->setBuddy(Printers);
    auto button = [top](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), top);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false); // Enter presses no button
        return b;
    };
    BSetupPrinter = button("BSetupPrinter", "Printer &Setup...");
    BPrint = button("BPrint", "&Print");
    BClose = button("BClose", "Close");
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
    orientation->setObjectName(QStringLiteral("RGOrient"));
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
        s->setSingleStep(5);
        return s;
    };
    SETopMa = spin("SETopMa");
    SELeftMa = spin("SELeftMa");
    SEBotMa = spin("SEBotMa");
    SERightMa = spin("SERightMa");
    grid->addWidget(SETopMa, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(SELeftMa, 1, 0);
    grid->addWidget(SERightMa, 1, 1);
    grid->addWidget(SEBotMa, 2, 0, 1, 2, Qt::AlignHCenter);
    column->addWidget(margins);

    BReset = new QPushButton(QStringLiteral("Reset &Margins"), left);
    BReset->setObjectName(QStringLiteral("BReset"));
    BReset->setAutoDefault(false);
    BReset->setEnabled(false);
    column->addWidget(BReset);
    CBShowMargins = new QCheckBox(QStringLiteral("&View Margins"), left);
    CBShowMargins->setObjectName(QStringLiteral("CBShowMargins"));
    CBShowMargins->setChecked(true);
    column->addWidget(CBShowMargins);

    auto* detail = new QGroupBox(QStringLiteral("Chart Detail:"), left);
    detail->setObjectName(QStringLiteral("GroupBox1"));
    auto* detailGrid = new QGridLayout(detail);
    detailGrid->addWidget(new QLabel(QStringLiteral("More"), detail), 0, 0, Qt::AlignLeft);
    detailGrid->addWidget(new QLabel(QStringLiteral("Normal"), detail), 0, 1, Qt::AlignRight);
    SBResolution = new QScrollBar(Qt::Horizontal, detail);
    SBResolution->setObjectName(QStringLiteral("SBResolution"));
    SBResolution->setRange(-100, 0);
    detailGrid->addWidget(SBResolution, 1, 0, 1, 2);
    column->addWidget(detail);
    column->addStretch();

    Page = new PreviewPage(m_printer, this, PageStyle);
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
    connect(SETopMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(SETopMa, &PrintMargins::Top, &PrintMargins::Bottom); });
    connect(SEBotMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(SEBotMa, &PrintMargins::Bottom, &PrintMargins::Top); });
    connect(SELeftMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(SELeftMa, &PrintMargins::Left, &PrintMargins::Right); });
    connect(SERightMa, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(SERightMa, &PrintMargins::Right, &PrintMargins::Left); });
    connect(BReset, &QPushButton::clicked, this, &PrintPreviewWindow::resetMargins);
    connect(CBShowMargins, &QCheckBox::clicked, Page, &PreviewPage::SetShowMargins);
    connect(SBResolution, &QScrollBar::valueChanged, this, &PrintPreviewWindow::resolutionChange);
    connect(Page, &PreviewPage::marginsChanged, this,
            [this](const PrintMargins& m) { pageMarginsChanged(m); });
}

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
        const QSignalBlocker block(SBResolution);
        SBResolution->setValue(m_settings->Resolution);
    }
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    ShowMargins(m_settings->Margins);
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

// The installed printers, then a PDF printer, so printing always gives a result.

// Puts the margins into the spin edits without taking them as the user's entries.
void PrintPreviewWindow::ShowMargins(const PrintMargins& margins) {
    m_changingMargins = true;
    for (auto [edit, value] : {std::pair{SELeftMa, margins.Left}, std::pair{SERightMa, margins.Right},
                               std::pair{SETopMa, margins.Top}, std::pair{SEBotMa, margins.Bottom}})
        edit->setValue(value);
    m_changingMargins = false;
}

void PrintPreviewWindow::RefreshMargins() {
    if (m_changingMargins || !m_settings) return;
    Page->Refresh();
    BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

void PrintPreviewWindow::marginEditChange(QSpinBox* edit, int PrintMargins::*margin,
                                          int PrintMargins::*opposite) {
    if (m_changingMargins || !m_settings) return;
    if (!MarginAccepted(edit->value(), m_settings->Margins.*opposite)) {
        const QSignalBlocker block(edit);
        edit->setValue(m_settings->Margins.*margin); // refused: the edit shows the margin again
        return;
    }
    m_settings->Margins.*margin = edit->value();
    RefreshMargins();
}

// A drag wrote the margins into the chart's settings and redraws the page itself.
void PrintPreviewWindow::pageMarginsChanged(const PrintMargins& margins) {
    ShowMargins(margins);
    if (m_settings) BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

void PrintPreviewWindow::orientationClick() {
    m_printer.setPageOrientation(Portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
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
    ShowMargins(m_savedMargins);
    RefreshMargins();
}

void PrintPreviewWindow::resolutionChange() {
    if (!m_settings) return;
    m_settings->Resolution = SBResolution->value();
    Page->Refresh();
}

void PrintPreviewWindow::print() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintChart();
    QApplication::restoreOverrideCursor();
}

bool PrintPreviewWindow::PrintChart() {
    return PrintPageChart(*Page, m_printer, m_prompts);
}

} // namespace classic
