#pragma once
// ostrum's print preview: printer and orientation, the four margins in spin edits that step by
// 5 %, Reset Margins, View Margins and the chart detail, around the shared preview page, which
// here redraws the whole page at each drag and refuses a move that would leave the paper.
#include <QDialog>
#include <QPrinter>

#include "core/app/PrintPreviewGeometry.h"
#include "gui/printing/ChartPreview.h"

class QChart;
class QComboBox;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class PreviewPage;
class UserPrompts;

namespace classic {

class PrintPreviewWindow : public QDialog, public ChartPreview {
    Q_OBJECT
public:
    PrintPreviewWindow(UserPrompts& prompts, QWidget* parent);

    // Opens maximized and modal on the chart and its print settings.
    void ShowPrintPreview(QChart* chart, ChartPrintSettings& settings) override;
    QPrinter& Printer() override { return m_printer; }
    // Prints the previewed chart on the selected printer, asking for the file of the PDF printer;
    // false when nothing was printed.
    bool PrintChart();

    PreviewPage* Page;
    QComboBox* Printers;
    QPushButton* BSetupPrinter;
    QPushButton* BPrint;
    QPushButton* BClose;
    QRadioButton* Portrait;
    QRadioButton* Landscape;
    QSpinBox* SETopMa;
    QSpinBox* SELeftMa;
    QSpinBox* SEBotMa;
    QSpinBox* SERightMa;
    QPushButton* BReset;
    QCheckBox* CBShowMargins;
    QScrollBar* SBResolution;

    // Handlers
    void printersChange();
    void setupPrinter();
    void print();
    void orientationClick();
    void marginEditChange(QSpinBox* edit, int PrintMargins::*margin, int PrintMargins::*opposite);
    void resetMargins();
    void resolutionChange();
    void pageMarginsChanged(const PrintMargins& margins);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ShowMargins(const PrintMargins& margins);
    void RefreshMargins();

    UserPrompts& m_prompts;
    QPrinter m_printer;
    ChartPrintSettings* m_settings = nullptr;
    PrintMargins m_savedMargins;
    bool m_changingMargins = false;
};

} // namespace classic
