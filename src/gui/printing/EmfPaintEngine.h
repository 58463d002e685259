#pragma once
// Turns QPainter calls into EMF records, which EmfRecordWriter encodes: pens, brushes and fonts
// as GDI objects, paths and polygons as (poly)polygon records, connected line segments gathered
// into one polyline, linear gradients as bands of solid colour, text as EMR_EXTTEXTOUTW in the
// resolved font family, clips as a reset plus an intersecting rectangle, images as
// device-independent bitmaps.
#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QPaintEngine>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

#include "gui/printing/EmfRecordWriter.h"

class EmfPaintEngine : public QPaintEngine {
public:
    EmfPaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& next) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawTextItem(const QPointF& p, const QTextItem& item) override;
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    Type type() const override { return QPaintEngine::User; }

    // The file of the last begin()/end() pair.
    const QByteArray& Result() const { return m_file; }

private:
    struct PenKey {
        bool Null = true;
        std::uint32_t Style = 0, Width = 0, Colour = 0;
        std::vector<std::uint32_t> Dashes;
        bool operator==(const PenKey&) const = default;
    };
    using Polygon = EmfRecordWriter::Polygon;
    static constexpr std::int64_t NullBrush = -1, NoneSelected = -2;

    // Records
    void EmitPolys(const std::vector<Polygon>& polys, bool closed);
    void EmitDib(const QRect& target, const QImage& image);

    // GDI objects, selected lazily before each drawing record
    void SelectPen(const PenKey& pen);
    void SelectBrush(std::int64_t brush);
    void SelectFillRule(Qt::FillRule rule);
    void SelectFont(const EmfFont& font);
    void SyncClip();

    // Drawing helpers
    void FlushRun();
    void FillAndStroke(const QPainterPath& path);
    void FillGradient(const QPainterPath& devicePath, const QPainterPath& logicalPath);
    void Stroke(const std::vector<Polygon>& polys, const std::vector<bool>& closed);
    PenKey CurrentPen() const;
    std::optional<std::uint32_t> Colour(const QColor& c) const; // nothing when invisible
    EmfPoint ToDevice(const QPointF& p) const;
    bool Clipped() const;          // drawing is clipped away entirely
    void Touch(QRectF deviceRect); // grow the picture's bounds [device units]

    EmfRecordWriter m_writer;
    QByteArray m_file;
    QSize m_pixels;
    QRectF m_picture; // [device units]

    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
    qreal m_opacity = 1;
    std::optional<QRectF> m_clip; // [device units]; nothing: unclipped
    bool m_clipDirty = false;

    std::optional<PenKey> m_selectedPen;         // nothing: not yet selected
    int m_penSlot = 0;                           // 0: a stock object is selected
    std::int64_t m_selectedBrush = NoneSelected; // COLORREF, NullBrush or NoneSelected
    int m_brushSlot = 0;
    std::optional<EmfFont> m_selectedFont; // nothing: not yet selected
    int m_fontSlot = 0;
    std::optional<std::uint32_t> m_textColour;
    int m_fillMode = 0;

    Polygon m_run; // connected line segments waiting to become one polyline
    std::optional<QRectF> m_bounds;
};
