#pragma once
// What the print previews of the two editions share: the window built from each edition's table
// (printer row, orientation, the four margins, Reset Margins, View Margins, detail and the
// edition's own check boxes around the preview page) and the commands that behave alike. An
// edition adds how the preview opens, what it does when shown and how it takes a dragged margin.
#include <QDialog>
#include <QPrinter>
#include <QSize>

#include <vector>

#include "core/app/PrintPreviewGeometry.h"
#include "gui/printing/ChartPreview.h"
#include "gui/printing/PreviewPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class UserPrompts;

// The object names, captions and sizes of an edition's preview.
struct PrintPreviewLayout {
    QSize Size;
    const char* PrinterLabelName; // the "Printer:" label's object name; nullptr: none
    bool EnterCloses;             // Close is the default button; else Enter presses no button
    const char* OrientationName;
    const char* MarginNames[4]; // top, left, bottom, right
    int MarginStep;             // the spin boxes' step [%]
    const char* ViewMarginsName;
    const char* DetailCaption;
    const char* DetailName;
    const char* ResolutionName;
    // Check boxes below the detail: object name and caption.
    std::vector<std::pair<const char*, const char*>> Options;
    PreviewPageStyle PageStyle;
};

class PrintPreviewBase : public QDialog, public ChartPreview {
    Q_OBJECT
public:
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
    QSpinBox* TopMargin;
    QSpinBox* LeftMargin;
    QSpinBox* BottomMargin;
    QSpinBox* RightMargin;
    QPushButton* BReset;
    QCheckBox* ViewMargins;
    QScrollBar* Resolution;

protected:
    PrintPreviewBase(UserPrompts& prompts, QWidget* parent, const PrintPreviewLayout& layout);

    // Handlers
    void printersChange();
    void setupPrinter();
    void print();
    void orientationClick();
    void marginEditChange(QSpinBox* edit, int PrintMargins::*margin, int PrintMargins::*opposite);
    void resetMargins();
    void resolutionChange();
    // A drag on the page changed the margins (and, in keltra, ends proportional layout).
    virtual void pageMarginsChanged(const PrintMargins& margins, bool disableProportional) = 0;
    // After the orientation changed, before the page is drawn again.
    virtual void OrientationChanged() {}

    // Puts the margins into the spin boxes without taking them as the user's entries.
    void PutMargins(const PrintMargins& margins);
    // Redraws the page for changed margins; Reset Margins is offered while they differ from the
    // ones the preview opened with.
    void RefreshMargins();

    UserPrompts& m_prompts;
    QPrinter m_printer;
    std::vector<QCheckBox*> m_options; // the layout's Options, in order
    ChartPrintSettings* m_settings = nullptr;
    PrintMargins m_savedMargins;
    bool m_initialising = false; // the spin boxes take no entries while set
    bool m_changingMargins = false;
};
