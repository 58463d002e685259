#include "gui/printing/PrintPreviewBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/printing/PrinterChoice.h"

PrintPreviewBase::PrintPreviewBase(UserPrompts& prompts, QWidget* parent, const PrintPreviewLayout& layout)
    : QDialog(parent), m_prompts(prompts), m_printer(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("MyPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    resize(layout.Size);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    top->setFixedHeight(47);
    auto* topRow = new QHBoxLayout(top);
    auto* label = new QLabel(QStringLiteral("P&rinter:"), top);
    if (layout.PrinterLabelName) label->setObjectName(QString::fromLatin1(layout.PrinterLabelName));
    Printers = new QComboBox(top);
    Printers->setObjectName(QStringLiteral("Printers"));
    Printers->setMinimumWidth(220);
    label->setBuddy(Printers);
    auto button = [&layout](const char* name, const char* text, QWidget* panel) {
        auto* b = new QPushButton(QString::fromLatin1(text), panel);
        b->setObjectName(QString::fromLatin1(name));
        if (!layout.EnterCloses) b->setAutoDefault(false);
        return b;
    };
    BSetupPrinter = button("BSetupPrinter", "Printer &Setup...", top);
    BPrint = button("BPrint", "&Print", top);
    BClose = button("BClose", "Close", top);
    if (layout.EnterCloses) BClose->setDefault(true); // Enter; Esc closes the dialog too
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
    orientation->setObjectName(QString::fromLatin1(layout.OrientationName));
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
    QSpinBox** spins[] = {&TopMargin, &LeftMargin, &BottomMargin, &RightMargin};
    for (int i = 0; i < 4; ++i) {
        auto* s = new QSpinBox(margins);
        s->setObjectName(QString::fromLatin1(layout.MarginNames[i]));
        s->setRange(0, 100);
        s->setSingleStep(layout.MarginStep);
        *spins[i] = s;
    }
    grid->addWidget(TopMargin, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(LeftMargin, 1, 0);
    grid->addWidget(RightMargin, 1, 1);
    grid->addWidget(BottomMargin, 2, 0, 1, 2, Qt::AlignHCenter);
    column->addWidget(margins);

    BReset = button("BReset", "Reset &Margins", left);
    BReset->setEnabled(false);
    column->addWidget(BReset);
    ViewMargins = new QCheckBox(QStringLiteral("&View Margins"), left);
    ViewMargins->setObjectName(QString::fromLatin1(layout.ViewMarginsName));
    ViewMargins->setChecked(true);
    column->addWidget(ViewMargins);

    auto* detail = new QGroupBox(QString::fromLatin1(layout.DetailCaption), left);
    detail->setObjectName(QString::fromLatin1(layout.DetailName));
    auto* detailGrid = new QGridLayout(detail);
    detailGrid->addWidget(new QLabel(QStringLiteral("More"), detail), 0, 0, Qt::AlignLeft);
    detailGrid->addWidget(new QLabel(QStringLiteral("Normal"), detail), 0, 1, Qt::AlignRight);
    Resolution = new QScrollBar(Qt::Horizontal, detail);
    Resolution->setObjectName(QString::fromLatin1(layout.ResolutionName));
    Resolution->setRange(-100, 0);
    detailGrid->addWidget(Resolution, 1, 0, 1, 2);
    column->addWidget(detail);

    for (const auto& [name, caption] : layout.Options) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), left);
        box->setObjectName(QString::fromLatin1(name));
        column->addWidget(box);
        m_options.push_back(box);
    }
    column->addStretch();

    Page = new PreviewPage(m_printer, this, layout.PageStyle);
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

    connect(Printers, &QComboBox::activated, this, &PrintPreviewBase::printersChange);
    connect(BSetupPrinter, &QPushButton::clicked, this, &PrintPreviewBase::setupPrinter);
    connect(BPrint, &QPushButton::clicked, this, &PrintPreviewBase::print);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(Portrait, &QRadioButton::clicked, this, &PrintPreviewBase::orientationClick);
    connect(Landscape, &QRadioButton::clicked, this, &PrintPreviewBase::orientationClick);
    connect(TopMargin, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(TopMargin, &PrintMargins::Top, &PrintMargins::Bottom); });
    connect(BottomMargin, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(BottomMargin, &PrintMargins::Bottom, &PrintMargins::Top); });
    connect(LeftMargin, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(LeftMargin, &PrintMargins::Left, &PrintMargins::Right); });
    connect(RightMargin, &QSpinBox::valueChanged, this,
            [this] { marginEditChange(RightMargin, &PrintMargins::Right, &PrintMargins::Left); });
    connect(BReset, &QPushButton::clicked, this, &PrintPreviewBase::resetMargins);
    connect(ViewMargins, &QCheckBox::clicked, Page, &PreviewPage::SetShowMargins);
    connect(Resolution, &QScrollBar::valueChanged, this, &PrintPreviewBase::resolutionChange);
    connect(Page, &PreviewPage::marginsChanged, this,
            [this](const PrintMargins& m, bool disableProportional) {
                pageMarginsChanged(m, disableProportional);
            });
}

void PrintPreviewBase::PutMargins(const PrintMargins& margins) {
    m_changingMargins = true;
    for (auto [edit, value] : {std::pair{LeftMargin, margins.Left}, std::pair{RightMargin, margins.Right},
                               std::pair{TopMargin, margins.Top}, std::pair{BottomMargin, margins.Bottom}}) {
        const QSignalBlocker block(edit);
        edit->setValue(value);
    }
    m_changingMargins = false;
}

void PrintPreviewBase::RefreshMargins() {
    if (m_changingMargins || !m_settings) return;
    Page->Refresh();
    BReset->setEnabled(!(m_settings->Margins == m_savedMargins));
}

void PrintPreviewBase::marginEditChange(QSpinBox* edit, int PrintMargins::*margin,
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

void PrintPreviewBase::orientationClick() {
    m_printer.setPageOrientation(Portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
    OrientationChanged();
    Page->Refresh();
}

void PrintPreviewBase::printersChange() {
    SelectPrinter(m_printer, Printers->currentText());
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    orientationClick();
}

void PrintPreviewBase::setupPrinter() {
    QPageSetupDialog dialog(&m_printer, this);
    dialog.exec();
    FillPrinterList(Printers, m_printer);
    ShowPrinterOrientation(m_printer, Portrait, Landscape);
    Page->Refresh();
}

void PrintPreviewBase::resetMargins() {
    if (!m_settings) return;
    m_settings->Margins = m_savedMargins;
    PutMargins(m_savedMargins);
    RefreshMargins();
}

void PrintPreviewBase::resolutionChange() {
    if (!m_settings) return;
    m_settings->Resolution = Resolution->value();
    Page->Refresh();
}

void PrintPreviewBase::print() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintChart();
    QApplication::restoreOverrideCursor();
}

bool PrintPreviewBase::PrintChart() {
    return PrintPageChart(*Page, m_printer, m_prompts);
}
