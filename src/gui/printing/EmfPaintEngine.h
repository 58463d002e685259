#pragma once
// Turns QPainter calls into EMF records: pens, brushes and fonts as GDI objects, paths and
// polygons as (poly)polygon records, connected line segments gathered into one polyline,
// linear gradients as bands of solid colour, text as EMR_EXTTEXTOUTW in the resolved font
// family, clips as a reset plus an intersecting rectangle, images as device-independent bitmaps.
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
    using Polygon = std::vector<QPoint>; // device units
    static constexpr std::int64_t NullBrush = -1, NoneSelected = -2;

    // Records
    void Record(std::uint32_t type, const QByteArray& body);
    void Simple(std::uint32_t type, std::initializer_list<std::int64_t> values);
    void EmitPolys(const std::vector<Polygon>& polys, bool closed);
    void EmitDib(const QRect& target, const QImage& image);

    // GDI objects, selected lazily before each drawing record
    void SelectPen(const PenKey& pen);
    void SelectBrush(std::int64_t brush);
    void SelectFillRule(Qt::FillRule rule);
    void SelectFont(const QByteArray& logFont);
    void SyncClip();

    // Drawing helpers
    void FlushRun();
    void FillAndStroke(const QPainterPath& path);
    void FillGradient(const QPainterPath& devicePath, const QPainterPath& logicalPath);
    void Stroke(const std::vector<Polygon>& polys, const std::vector<bool>& closed);
    PenKey CurrentPen() const;
    std::optional<std::uint32_t> Colour(const QColor& c) const; // nothing when invisible
    QPoint ToDevice(const QPointF& p) const;
    bool Clipped() const;          // drawing is clipped away entirely
    void Touch(QRectF deviceRect); // grow the picture's bounds [device units]

    QByteArray m_file;
    int m_records = 0;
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
    QByteArray m_selectedFont;
    int m_fontSlot = 0;
    std::optional<std::uint32_t> m_textColour;
    int m_fillMode = 0;

    std::vector<QPoint> m_run; // connected line segments waiting to become one polyline
    std::optional<QRectF> m_bounds;
};
