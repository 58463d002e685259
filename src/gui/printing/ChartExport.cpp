#include "gui/printing/ChartExport.h"

#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <string_view>

#include "core/session/SafeSave.h"
#include "gui/printing/EmfPaintDevice.h"

namespace ChartExport {

Format FormatOf(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QStringLiteral(".svg"))) return Format::Svg;
    if (lower.endsWith(QStringLiteral(".pdf"))) return Format::Pdf;
    if (lower.endsWith(QStringLiteral(".png"))) return Format::Png;
    return Format::Emf;
}

FileDialogOptions SaveDialogOptions() {
    FileDialogOptions options;
    options.Save = true;
    options.Filters = {{"Enhanced Metafiles (*.emf)", "*.emf"},
                       {"Scalable Vector Graphics (*.svg)", "*.svg"},
                       {"PDF (*.pdf)", "*.pdf"},
                       {"PNG image (*.png)", "*.png"}};
    options.DefaultExtension = "EMF";
    options.ExtensionFollowsFilter = true; // "prof2" with the PNG filter is saved as prof2.png
    options.OverwritePrompt = true;
    return options;
}

void Render(QChart* chart, QPainter& painter, const QRectF& target, const QSizeF& layoutSize) {
    const QSizeF own = chart->size();
    const bool relayout = layoutSize.isValid() && (std::abs(layoutSize.width() - own.width()) >= 0.5 ||
                                                   std::abs(layoutSize.height() - own.height()) >= 0.5);
    auto layOut = [chart](const QSizeF& size) {
        chart->resize(size);
        if (chart->layout()) chart->layout()->activate();
    };
    if (relayout) layOut(layoutSize);
    const QRectF source = chart->mapRectToScene(QRectF(QPointF(0, 0), chart->size()));
    // The scene's items start from the painter's brush: a curve in a dashed or dotted style is
    // drawn as an open path and would be filled with a brush left set by the caller (the print
    // preview's white paper), hiding what lies between the curve and its chord.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    chart->scene()->render(&painter, target, source, Qt::IgnoreAspectRatio);
    painter.restore();
    if (relayout) layOut(own);
}

QByteArray Picture(QChart* chart, Format format) {
    const QSize size = chart->size().toSize().expandedTo(QSize(1, 1));
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    QByteArray bytes;
    switch (format) {
    case Format::Emf: {
        EmfPaintDevice device(size);
        QPainter painter(&device);
        Render(chart, painter, whole, chart->size());
        painter.end();
        return device.data();
    }
    case Format::Svg: {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(whole);
        svg.setResolution(EmfPaintDevice::Dpi);
        svg.setTitle(QStringLiteral("Keltra chart"));
        QPainter painter(&svg);
        Render(chart, painter, whole, chart->size());
        painter.end();
        return bytes;
    }
    case Format::Pdf: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(EmfPaintDevice::Dpi);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size) * 72.0 / EmfPaintDevice::Dpi, QPageSize::Point),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&pdf);
        Render(chart, painter, QRectF(0, 0, pdf.width(), pdf.height()), chart->size());
        painter.end();
        return bytes;
    }
    case Format::Png: {
        // Twice the screen's pixels, so the bitmap stays sharp in a document.
        QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Render(chart, painter, whole, chart->size());
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    }
    return bytes;
}

bool WriteAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    const SaveResult saved = SaveFileSafely(QFile::encodeName(path).toStdString(),
                                            std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!saved.Saved) error = QString::fromStdString(saved.Reason);
    return saved.Saved;
}

QMimeData* ClipboardData(QChart* chart) {
    auto* data = new QMimeData;
    const QByteArray emf = Picture(chart, Format::Emf);
    data->setData(QString::fromLatin1(EmfMime), emf);
    data->setData(QString::fromLatin1(WindowsEmfMime), emf);
    const QByteArray png = Picture(chart, Format::Png);
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(QImage::fromData(png, "PNG"));
    data->setData(QStringLiteral("image/svg+xml"), Picture(chart, Format::Svg));
    return data;
}

} // namespace ChartExport
