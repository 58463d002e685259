#pragma once
// Pictures of a chart as it is shown (zoom, overlays and all): enhanced metafile, SVG, PDF and
// PNG, written through a temporary file, and put on the clipboard.
#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "core/session/UserPrompts.h"

class QChart;
class QMimeData;
class QPainter;

namespace ChartExport {

enum class Format { Emf, Svg, Pdf, Png };

// The clipboard formats of the metafile.
inline constexpr const char* EmfMime = "image/x-emf";
inline constexpr const char* WindowsEmfMime = "application/x-qt-windows-mime;value=\"Enhanced Metafile\"";

// The format a file name asks for by its extension; EMF when it names none of the others.
Format FormatOf(const QString& path);

// The save dialog of a chart: the four formats, EMF first; the extension follows the filter.
FileDialogOptions SaveDialogOptions();

// Draws the chart into `target` of the painter. A `layoutSize` other than the chart's own lays
// the chart out at that size for the drawing (bigger: smaller text and finer lines relative to
// the target); the chart is back at its own size afterwards.
void Render(QChart* chart, QPainter& painter, const QRectF& target, const QSizeF& layoutSize);

// The chart at its size on screen, as a file of the given format.
QByteArray Picture(QChart* chart, Format format);

// Saves the bytes with the program's careful save (SaveFileSafely): on failure `path` is as it
// was, no temporary file is left, and `error` says why ("it is write-protected").
bool WriteAtomically(const QString& path, const QByteArray& bytes, QString& error);

// The chart as EMF (both MIME names), PNG and SVG.
QMimeData* ClipboardData(QChart* chart);

} // namespace ChartExport
