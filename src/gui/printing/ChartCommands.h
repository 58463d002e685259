#pragma once
// The export and print commands of a chart window: copy to the clipboard, save as EMF (or SVG,
// PDF, PNG), print preview, printer setup and the chart editor. A chart window creates one over
// its chart view and hands it its menu items; the print settings stay with the chart.
#include <QObject>

#include "core/app/PrintPreviewGeometry.h"

class QAction;
class QChart;
class QChartView;
class QWidget;
class ChartPreview;
class UserPrompts;

class ChartCommands : public QObject {
    Q_OBJECT
public:
    ChartCommands(QChartView* view, UserPrompts& prompts, ChartPreview& preview, QWidget* window);

    // Connects and enables the window's menu items.
    void Connect(QAction* copy, QAction* saveAs, QAction* printPreview, QAction* printSetup,
                 QAction* editChart);
    // The window's "Blue panel" command: the gradient is off while the preview is open and back
    // as it was afterwards.
    void SetBluePanel(QAction* bluePanel) { m_bluePanel = bluePanel; }

    ChartPrintSettings& PrintSettings() { return m_settings; }

    void copyToClipboard();
    void saveAs();
    // Writes the chart to `path` in the format its extension names; reports a failure.
    bool SaveTo(const QString& path);
    void printPreview();
    void printSetup();
    void editChart();

private:
    QChart* Chart() const;

    QChartView* m_view;
    UserPrompts& m_prompts;
    ChartPreview& m_preview;
    QWidget* m_window;
    QAction* m_bluePanel = nullptr;
    ChartPrintSettings m_settings;
};
