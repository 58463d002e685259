#include "gui/printing/PreviewPage.h"

#include <QChart>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "gui/printing/ChartExport.h"

namespace {

QRect ToQRect(const PixelRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// The printer's printable page [printer pixels].
QRect PrintablePage(const QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

// The chart's layout size for a printed rectangle of the given share of the printable page.
QSizeF LayoutFor(const QPrinter& printer, const PixelRect& image, const PixelRect& paper, int resolution) {
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Inch);
    const double w = page.width() * image.Width() / std::max(1, paper.Width());
    const double h = page.height() * image.Height() / std::max(1, paper.Height());
    const LayoutSize size = PrintLayoutSize(w, h, resolution);
    return QSizeF(size.Width, size.Height);
}

} // namespace

PreviewPage::PreviewPage(QPrinter& printer, QWidget* parent, PreviewPageStyle style)
    : QWidget(parent), m_printer(printer), m_style(style) {
    setObjectName(QStringLiteral("PreviewPage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PreviewPage::SetImage(QChart* chart, ChartPrintSettings* settings) {
    m_chart = chart;
    m_settings = settings;
    Refresh();
}

void PreviewPage::SetShowMargins(bool show) {
    m_showMargins = show;
    update();
}

void PreviewPage::Refresh() {
    m_sheet = QImage();
    update();
}

void PreviewPage::Compute() {
    const QRect page = PrintablePage(m_printer);
    m_paper = ComputePaperRect(width(), height(), page.width(), page.height());
    if (m_drag == DragPart::None && m_settings) m_image = ComputeImageRect(m_paper, m_settings->Margins);
}

void PreviewPage::PaintSheet() {
    m_sheet = QImage(size(), QImage::Format_RGB32);
    m_sheet.fill(palette().color(QPalette::Dark));
    QPainter p(&m_sheet);
    const QRect paper = ToQRect(m_paper);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(paper);
    p.fillRect(QRect(QPoint(m_paper.Left + 5, m_paper.Bottom), QPoint(m_paper.Right + 4, m_paper.Bottom + 3)),
               Qt::black);
    p.fillRect(QRect(QPoint(m_paper.Right, m_paper.Top + 4), QPoint(m_paper.Right + 4, m_paper.Bottom + 3)),
               Qt::black);
    if (m_chart && m_settings && m_image.Width() > 0 && m_image.Height() > 0) {
        if (m_style.ClipChart) p.setClipRect(ToQRect(m_image));
        p.setRenderHint(QPainter::Antialiasing);
        ChartExport::Render(m_chart, p, QRectF(ToQRect(m_image)).adjusted(0, 0, 1, 1),
                            LayoutFor(m_printer, m_image, m_paper, m_settings->Resolution));
    }
}

void PreviewPage::paintEvent(QPaintEvent*) {
    Compute();
    // While the mouse drags inverted lines, the chart stays where it was and only they follow.
    if (m_sheet.size() != size() || m_drag == DragPart::None || !m_style.InvertedLinesFollowDrag)
        PaintSheet();
    QImage frame = m_sheet;
    if (m_showMargins) PaintMarginLines(frame);
    QPainter(this).drawImage(0, 0, frame);
}

void PreviewPage::PaintMarginLines(QImage& frame) const {
    QPainter p(&frame);
    p.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DotLine));
    if (m_style.InvertedLinesFollowDrag) {
        // Inverted against what lies beneath, so they show on paper and chart alike.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.drawLine(m_image.Left - 1, m_paper.Top, m_image.Left - 1, m_paper.Bottom);
        p.drawLine(m_image.Right + 1, m_paper.Top, m_image.Right + 1, m_paper.Bottom);
        p.drawLine(m_paper.Left, m_image.Top - 1, m_paper.Right, m_image.Top - 1);
        p.drawLine(m_paper.Left, m_image.Bottom + 1, m_paper.Right, m_image.Bottom + 1);
        return;
    }
    // Plain lines that leave the paper's outline alone.
    p.drawLine(m_image.Left - 1, m_paper.Top + 1, m_image.Left - 1, m_paper.Bottom - 1);
    p.drawLine(m_image.Right + 1, m_paper.Top + 1, m_image.Right + 1, m_paper.Bottom - 1);
    p.drawLine(m_paper.Left + 1, m_image.Top - 1, m_paper.Right - 1, m_image.Top - 1);
    p.drawLine(m_paper.Left + 1, m_image.Bottom + 1, m_paper.Right - 1, m_image.Bottom + 1);
}

void PreviewPage::resizeEvent(QResizeEvent*) {
    Refresh();
}

DragPart PreviewPage::PartAt(int x, int y) const {
    return ::PartAt(m_image, x, y, AllowMove, AllowResize);
}

void PreviewPage::mousePressEvent(QMouseEvent* e) {
    Compute();
    const QPoint pos = e->position().toPoint();
    m_drag = PartAt(pos.x(), pos.y());
    if (m_drag == DragPart::Whole) m_start = DragStart{pos.x(), pos.y(), m_image};
}

void PreviewPage::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (pos.x() < m_paper.Left || pos.x() >= m_paper.Right || pos.y() < m_paper.Top ||
        pos.y() >= m_paper.Bottom)
        return;
    if (m_drag == DragPart::None) {
        switch (PartAt(pos.x(), pos.y())) {
        case DragPart::Left:
        case DragPart::Right:
            setCursor(Qt::SplitHCursor);
            break;
        case DragPart::Top:
        case DragPart::Bottom:
            setCursor(Qt::SplitVCursor);
            break;
        case DragPart::Whole:
            setCursor(Qt::OpenHandCursor);
            break;
        case DragPart::TopLeft:
        case DragPart::BottomRight:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case DragPart::TopRight:
        case DragPart::BottomLeft:
            setCursor(Qt::SizeBDiagCursor);
            break;
        case DragPart::None:
            unsetCursor();
            break;
        }
        return;
    }
    if (!DragImage(m_drag, m_paper, m_start, pos.x(), pos.y(), m_image, m_style.Move) || !m_settings) return;
    m_settings->Margins = MarginsFromImage(m_paper, m_image);
    emit marginsChanged(m_settings->Margins, true);
    update();
}

void PreviewPage::mouseReleaseEvent(QMouseEvent*) {
    m_drag = DragPart::None;
    Refresh();
}

bool PreviewPage::PrintChart() {
    if (!m_chart || !m_settings) return false;
    QPainter p;
    if (!p.begin(&m_printer)) return false;
    // The painter's origin is the printable page's top-left corner.
    const QRect page = PrintablePage(m_printer);
    const PixelRect paper{0, 0, page.width(), page.height()};
    const PixelRect image = ComputeImageRect(paper, m_settings->Margins);
    p.setRenderHint(QPainter::Antialiasing);
    ChartExport::Render(m_chart, p, QRectF(image.Left, image.Top, image.Width(), image.Height()),
                        LayoutFor(m_printer, image, paper, m_settings->Resolution));
    return p.end();
}
