#pragma once
// The page of the print preview: the paper in the proportions of the printer's page, the chart
// drawn into the printable rectangle its print margins leave, dotted margin lines, and the mouse
// dragging edges, corners or the whole rectangle to change the margins.
#include <QImage>
#include <QWidget>

#include "core/app/PrintPreviewGeometry.h"

class QChart;
class QPrinter;

// How a page draws its margin lines and follows a drag.
struct PreviewPageStyle {
    // Margin lines inverted against the sheet across the whole paper, and only they follow a
    // drag; otherwise plain lines inside the paper's outline and the sheet redrawn at each move.
    bool InvertedLinesFollowDrag = true;
    bool ClipChart = true; // the chart is cut at the printable rectangle
    MoveRule Move = MoveRule::StopAtPaper;
};

class PreviewPage : public QWidget {
    Q_OBJECT
public:
    PreviewPage(QPrinter& printer, QWidget* parent, PreviewPageStyle style = {});

    // The chart previewed and its print settings (changed by dragging).
    void SetImage(QChart* chart, ChartPrintSettings* settings);
    QChart* Image() const { return m_chart; }
    void SetShowMargins(bool show);
    bool ShowMargins() const { return m_showMargins; }
    // Redraws the paper and the chart (after a change of settings or printer).
    void Refresh();

    // Prints the chart on the printer with its margins and detail; false when nothing printed.
    bool PrintChart();

    PixelRect PaperRect() const { return m_paper; }
    PixelRect ImageRect() const { return m_image; }
    DragPart PartAt(int x, int y) const;

    static constexpr bool AllowMove = true, AllowResize = true;

signals:
    // Margins changed by the mouse; the chart is drawn again when the button is released.
    void marginsChanged(const PrintMargins& margins, bool disableProportional);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Compute();
    void PaintSheet(); // the paper and the chart, without margin lines

    void PaintMarginLines(QImage& frame) const;

    QPrinter& m_printer;
    PreviewPageStyle m_style;
    QChart* m_chart = nullptr;
    ChartPrintSettings* m_settings = nullptr;
    bool m_showMargins = true;
    PixelRect m_paper, m_image;
    DragPart m_drag = DragPart::None;
    DragStart m_start;
    QImage m_sheet; // the paper and the chart as last drawn
};
