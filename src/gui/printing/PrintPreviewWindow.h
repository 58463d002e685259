#pragma once
// The print preview shared by the chart windows: printer and orientation, the four margins with
// their edit boxes, proportional layout, detail, blue panel, Printer Setup, Print and Close, around
// the page that shows the chart on paper. Created once and reused; it holds the program's printer.
#include <QDialog>
#include <QPrinter>

#include "core/app/PrintPreviewGeometry.h"
#include "gui/printing/ChartPreview.h"

class QAction;
class QChart;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class PreviewPage;
class UserPrompts;

class PrintPreviewWindow : public QDialog, public ChartPreview {
    Q_OBJECT
public:
    // The entry listed when printing goes to a PDF file.

    PrintPreviewWindow(UserPrompts& prompts, QWidget* parent);

    // The "Blue panel" command of the profile chart window, which the preview's check box follows.
    void SetBluePanelCommand(QAction* bluePanel) { m_bluePanel = bluePanel; }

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
    QSpinBox* UDTopMa;
    QSpinBox* UDLeftMa;
    QSpinBox* UDBotMa;
    QSpinBox* UDRightMa;
    QPushButton* BReset;
    QCheckBox* ShowMargins;
    QScrollBar* Resolution;
    QCheckBox* CBProp;
    QCheckBox* Bluepan;

    // Handlers
    void printersChange();
    void setupPrinter();
    void print();
    void orientationClick();
    void marginEditChange(QSpinBox* edit, int PrintMargins::*margin, int PrintMargins::*opposite);
    void resetMargins();
    void showMarginsClick();
    void resolutionChange();
    void proportionalClick();
    void bluePanelClick();
    void pageMarginsChanged(const PrintMargins& margins, bool disableProportional);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ApplyProportional();
    void RefreshMargins();

    UserPrompts& m_prompts;
    QPrinter m_printer;
    QAction* m_bluePanel = nullptr;
    QChart* m_chart = nullptr;
    ChartPrintSettings* m_settings = nullptr;
    PrintMargins m_savedMargins;
    bool m_initialising = true;
    bool m_changingMargins = true;
    bool m_changingProportional = false;
};
