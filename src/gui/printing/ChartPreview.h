#pragma once
// What a chart window's commands need of the program's print preview: to show it on a chart,
// and the printer it holds, which the window's printer setup changes.
#include "core/app/PrintPreviewGeometry.h"

class QChart;
class QPrinter;

class ChartPreview {
public:
    virtual ~ChartPreview() = default;
    // Shows the preview modally on the chart and its print settings.
    virtual void ShowPrintPreview(QChart* chart, ChartPrintSettings& settings) = 0;
    virtual QPrinter& Printer() = 0;
};
