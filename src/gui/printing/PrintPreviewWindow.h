#pragma once
// The print preview shared by the chart windows: printer and orientation, the four margins with
// their edit boxes, proportional layout, detail, blue panel, Printer Setup, Print and Close, around
// the page that shows the chart on paper. Created once and reused; it holds the program's printer.
#include "gui/printing/PrintPreviewBase.h"

class QAction;
class QChart;

class PrintPreviewWindow : public PrintPreviewBase {
    Q_OBJECT
public:
    PrintPreviewWindow(UserPrompts& prompts, QWidget* parent);

    // The "Blue panel" command of the profile chart window, which the preview's check box follows.
    void SetBluePanelCommand(QAction* bluePanel) { m_bluePanel = bluePanel; }

    void ShowPrintPreview(QChart* chart, ChartPrintSettings& settings) override;

    QCheckBox* CBProp;
    QCheckBox* Bluepan;

    // Handlers
    void proportionalClick();
    void bluePanelClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pageMarginsChanged(const PrintMargins& margins, bool disableProportional) override;
    void OrientationChanged() override { ApplyProportional(); }
    void ApplyProportional();

    QAction* m_bluePanel = nullptr;
    QChart* m_chart = nullptr;
    bool m_changingProportional = false;
};
