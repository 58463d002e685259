#pragma once
// ostrum's print preview: printer and orientation, the four margins in spin edits that step by
// 5 %, Reset Margins, View Margins and the chart detail, around the shared preview page, which
// here redraws the whole page at each drag and refuses a move that would leave the paper.
#include "gui/printing/PrintPreviewBase.h"

class QChart;

namespace classic {

class PrintPreviewWindow : public PrintPreviewBase {
    Q_OBJECT
public:
    PrintPreviewWindow(UserPrompts& prompts, QWidget* parent);

    // Opens maximized and modal on the chart and its print settings.
    void ShowPrintPreview(QChart* chart, ChartPrintSettings& settings) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pageMarginsChanged(const PrintMargins& margins, bool disableProportional) override;
};

} // namespace classic
