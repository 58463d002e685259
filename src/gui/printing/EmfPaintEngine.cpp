#include "gui/printing/EmfPaintEngine.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gui/printing/EmfPaintDevice.h"

namespace {

// Record types
enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_RECTANGLE = 43,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_EXTCREATEPEN = 95,
};

// Stock objects, modes and pen style bits
constexpr std::uint32_t NULL_BRUSH = 0x80000005, NULL_PEN = 0x80000008;
constexpr std::int32_t MM_TEXT = 1, TRANSPARENT = 1, ALTERNATE = 1, WINDING = 2, TA_BASELINE = 24;
constexpr std::int32_t RGN_COPY = 5, GM_COMPATIBLE = 1, DEFAULT_CHARSET = 1, ANTIALIASED_QUALITY = 4;
constexpr std::uint32_t PS_SOLID = 0, PS_USERSTYLE = 7, PS_GEOMETRIC = 0x10000;
constexpr std::uint32_t PS_ENDCAP_ROUND = 0, PS_ENDCAP_SQUARE = 0x100, PS_ENDCAP_FLAT = 0x200;
constexpr std::uint32_t PS_JOIN_ROUND = 0, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000;
constexpr std::uint32_t BS_SOLID = 0;
// Handle slots: two each for pens, brushes and fonts, so a new object is selected before
// the old one is deleted.
constexpr int PenSlots[2] = {1, 2}, BrushSlots[2] = {3, 4}, FontSlots[2] = {5, 6}, HandleCount = 7;
constexpr int HeaderSize = 108;
constexpr int U = EmfPaintDevice::UnitsPerPixel;

void Put32(QByteArray& b, std::int64_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char bytes[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
    b.append(bytes, 4);
}
void Put16(QByteArray& b, std::int64_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    const char bytes[2] = {char(u & 0xff), char(u >> 8)};
    b.append(bytes, 2);
}
void PutFloat(QByteArray& b, float f) {
    std::uint32_t u;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    Put32(b, u);
}
void Patch32(QByteArray& b, int offset, std::int64_t v) {
    QByteArray bytes;
    Put32(bytes, v);
    b.replace(offset, 4, bytes);
}
void PutRect(QByteArray& b, const QRect& r) {
    Put32(b, r.left());
    Put32(b, r.top());
    Put32(b, r.right());
    Put32(b, r.bottom());
}

std::uint32_t ColorRef(int r, int g, int b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// An inclusive rectangle of whole device units around a real one.
QRect Enclosing(const QRectF& r) {
    return QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                 QPoint(int(std::ceil(r.right())), int(std::ceil(r.bottom()))));
}

QRect BoundsOf(const std::vector<std::vector<QPoint>>& polys) {
    QRect r;
    bool any = false;
    for (const auto& poly : polys)
        for (const QPoint& p : poly) {
            if (!any) r = QRect(p, p);
            r.setLeft(std::min(r.left(), p.x()));
            r.setTop(std::min(r.top(), p.y()));
            r.setRight(std::max(r.right(), p.x()));
            r.setBottom(std::max(r.bottom(), p.y()));
            any = true;
        }
    return r;
}

bool Fits16(const QRect& r) {
    return r.left() >= -32768 && r.top() >= -32768 && r.right() <= 32767 && r.bottom() <= 32767;
}

// The colour of a gradient at t in 0..1 (padded beyond).
QColor ColourAt(const QGradientStops& stops, qreal t) {
    if (stops.isEmpty()) return Qt::black;
    if (t <= stops.front().first) return stops.front().second;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const auto& [t0, c0] = stops[i - 1];
            const auto& [t1, c1] = stops[i];
            const qreal f = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            return QColor::fromRgbF(
                c0.redF() + f * (c1.redF() - c0.redF()), c0.greenF() + f * (c1.greenF() - c0.greenF()),
                c0.blueF() + f * (c1.blueF() - c0.blueF()), c0.alphaF() + f * (c1.alphaF() - c0.alphaF()));
        }
    }
    return stops.back().second;
}

std::vector<std::vector<QPoint>> ToDevicePolygons(const QList<QPolygonF>& polys) {
    std::vector<std::vector<QPoint>> out;
    for (const QPolygonF& poly : polys) {
        std::vector<QPoint> pts;
        pts.reserve(static_cast<std::size_t>(poly.size()));
        for (const QPointF& p : poly) {
            const QPoint q(int(std::lround(std::clamp(p.x(), -1e8, 1e8))),
                           int(std::lround(std::clamp(p.y(), -1e8, 1e8))));
            if (pts.empty() || pts.back() != q) pts.push_back(q);
        }
        if (pts.size() >= 2) out.push_back(std::move(pts));
    }
    return out;
}

} // namespace

EmfPaintEngine::EmfPaintEngine()
    : QPaintEngine(QPaintEngine::AllFeatures &
                   ~(QPaintEngine::PorterDuff | QPaintEngine::BlendModes | QPaintEngine::RasterOpModes |
                     QPaintEngine::PerspectiveTransform | QPaintEngine::ConicalGradientFill |
                     QPaintEngine::RadialGradientFill | QPaintEngine::PatternBrush |
                     QPaintEngine::PatternTransform | QPaintEngine::MaskedBrush)) {}

bool EmfPaintEngine::begin(QPaintDevice* device) {
    m_file.clear();
    m_records = 0;
    m_pixels = QSize(device->width(), device->height());
    m_picture = QRectF(0, 0, m_pixels.width() * U, m_pixels.height() * U);
    m_pen = QPen();
    m_brush = QBrush();
    m_font = QFont();
    m_transform = QTransform();
    m_opacity = 1;
    m_clip.reset();
    m_clipDirty = false;
    m_selectedPen.reset();
    m_penSlot = 0;
    m_selectedBrush = NoneSelected;
    m_brushSlot = 0;
    m_selectedFont.clear();
    m_fontSlot = 0;
    m_textColour.reset();
    m_run.clear();
    m_bounds.reset();

    // The header is completed in end(), when the counts and bounds are known.
    Record(EMR_HEADER, QByteArray(HeaderSize - 8, '\0'));
    static const char16_t description[] = u"Keltra\0Chart\0";
    QByteArray text(reinterpret_cast<const char*>(description), sizeof description);
    while (text.size() % 4)
        text.append('\0');
    m_file.append(text);
    Patch32(m_file, 4, m_file.size());

    Simple(EMR_SAVEDC, {});
    Simple(EMR_SETMAPMODE, {MM_TEXT});
    Simple(EMR_SETBKMODE, {TRANSPARENT});
    Simple(EMR_SETTEXTALIGN, {TA_BASELINE});
    Simple(EMR_SETPOLYFILLMODE, {ALTERNATE});
    m_fillMode = ALTERNATE;
    return true;
}

bool EmfPaintEngine::end() {
    FlushRun();
    Simple(EMR_RESTOREDC, {-1});
    for (int slot : {m_penSlot, m_brushSlot, m_fontSlot})
        if (slot) Simple(EMR_DELETEOBJECT, {slot});
    Simple(EMR_EOF, {0, 16, 20});

    const QRect bounds = m_bounds ? Enclosing(*m_bounds) : QRect(QPoint(0, 0), QPoint(-1, -1));
    const int w = m_pixels.width(), h = m_pixels.height();
    const int k = std::max(1, (std::max(w, h) * U + 15359) / 15360); // reference device of k x 10 inch
    QByteArray head;
    PutRect(head, bounds);
    PutRect(head, QRect(QPoint(0, 0), QPoint(int(std::lround(w * 2540.0 / EmfPaintDevice::Dpi)),
                                             int(std::lround(h * 2540.0 / EmfPaintDevice::Dpi)))));
    Put32(head, 0x464D4520);    // " EMF"
    Put32(head, 0x10000);       // version
    Put32(head, m_file.size()); // bytes
    Put32(head, m_records);     // records
    Put16(head, HandleCount);
    Put16(head, 0);
    Put32(head, 14);         // description: "Keltra\0Chart\0\0" in UTF-16 units
    Put32(head, HeaderSize); // its offset
    Put32(head, 0);          // palette entries
    Put32(head, 15360 * k);  // reference device [pixels]
    Put32(head, 15360 * k);
    Put32(head, 254 * k); // its size [mm]
    Put32(head, 254 * k);
    Put32(head, 0); // no pixel format
    Put32(head, 0);
    Put32(head, 0);          // no OpenGL
    Put32(head, 254000 * k); // its size [um]
    Put32(head, 254000 * k);
    m_file.replace(8, head.size(), head);
    return true;
}

void EmfPaintEngine::Record(std::uint32_t type, const QByteArray& body) {
    Put32(m_file, type);
    Put32(m_file, 8 + ((body.size() + 3) & ~3));
    m_file.append(body);
    while (m_file.size() % 4)
        m_file.append('\0');
    ++m_records;
}

void EmfPaintEngine::Simple(std::uint32_t type, std::initializer_list<std::int64_t> values) {
    QByteArray body;
    for (auto v : values)
        Put32(body, v);
    Record(type, body);
}

void EmfPaintEngine::updateState(const QPaintEngineState& next) {
    FlushRun();
    const auto flags = next.state();
    if (flags & DirtyPen) m_pen = next.pen();
    if (flags & DirtyBrush) m_brush = next.brush();
    if (flags & DirtyFont) m_font = next.font();
    if (flags & DirtyTransform) m_transform = next.transform();
    if (flags & DirtyOpacity) m_opacity = next.opacity();
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        QPainterPath clip;
        if (flags & DirtyClipPath)
            clip = next.clipPath();
        else
            clip.addRegion(next.clipRegion());
        // Clips are kept as rectangles: the charts clip to their plot area and their items.
        const QRectF r = m_transform.map(clip).boundingRect();
        const QRectF device(r.left() * U, r.top() * U, r.width() * U, r.height() * U);
        switch (next.clipOperation()) {
        case Qt::NoClip:
            m_clip.reset();
            break;
        case Qt::ReplaceClip:
            m_clip = device;
            break;
        case Qt::IntersectClip:
            m_clip = m_clip ? m_clip->intersected(device) : device;
            break;
        }
        m_clipDirty = true;
    }
    if ((flags & DirtyClipEnabled) && !next.isClipEnabled()) {
        m_clip.reset();
        m_clipDirty = true;
    }
}

void EmfPaintEngine::SyncClip() {
    if (!m_clipDirty) return;
    Simple(EMR_EXTSELECTCLIPRGN, {0, RGN_COPY}); // back to no clip
    if (m_clip) {
        const QRectF r = m_clip->intersected(m_picture);
        Simple(EMR_INTERSECTCLIPRECT,
               {std::lround(std::floor(r.left())), std::lround(std::floor(r.top())),
                std::lround(std::ceil(r.right())), std::lround(std::ceil(r.bottom()))});
    }
    m_clipDirty = false;
}

bool EmfPaintEngine::Clipped() const {
    return m_clip && !m_clip->intersects(m_picture);
}

void EmfPaintEngine::Touch(QRectF r) {
    r = r.intersected(m_picture);
    if (m_clip) r = r.intersected(*m_clip);
    if (r.isEmpty()) return;
    m_bounds = m_bounds ? m_bounds->united(r) : r;
}

QPoint EmfPaintEngine::ToDevice(const QPointF& p) const {
    const QPointF q = m_transform.map(p) * U;
    return QPoint(int(std::lround(std::clamp(q.x(), -1e8, 1e8))),
                  int(std::lround(std::clamp(q.y(), -1e8, 1e8))));
}

// EMF has no transparency: a translucent colour is mixed with the white paper beneath.
std::optional<std::uint32_t> EmfPaintEngine::Colour(const QColor& c) const {
    const qreal a = c.alphaF() * m_opacity;
    if (a < 0.004) return std::nullopt;
    auto mix = [a](int v) { return int(std::lround(v * a + 255 * (1 - a))); };
    return ColorRef(mix(c.red()), mix(c.green()), mix(c.blue()));
}

EmfPaintEngine::PenKey EmfPaintEngine::CurrentPen() const {
    PenKey key;
    const auto colour = Colour(m_pen.color());
    if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush || !colour) return key;
    key.Null = false;
    key.Colour = *colour;
    const bool cosmetic = m_pen.isCosmetic() || m_pen.widthF() == 0;
    const qreal scale = cosmetic ? 1.0 : std::sqrt(std::abs(m_transform.determinant()));
    const qreal width = std::max<qreal>(m_pen.widthF(), cosmetic ? 1.0 : 0.0) * scale * U;
    key.Width = std::max<std::uint32_t>(1, std::uint32_t(std::lround(width)));
    std::uint32_t style = PS_GEOMETRIC;
    switch (m_pen.capStyle()) {
    case Qt::FlatCap:
        style |= PS_ENDCAP_FLAT;
        break;
    case Qt::RoundCap:
        style |= PS_ENDCAP_ROUND;
        break;
    default:
        style |= PS_ENDCAP_SQUARE;
        break;
    }
    switch (m_pen.joinStyle()) {
    case Qt::RoundJoin:
        style |= PS_JOIN_ROUND;
        break;
    case Qt::BevelJoin:
        style |= PS_JOIN_BEVEL;
        break;
    default:
        style |= PS_JOIN_MITER;
        break;
    }
    if (m_pen.style() == Qt::SolidLine) {
        style |= PS_SOLID;
    } else {
        // Dashes in pen widths, written out in device units so every reader draws them alike.
        style |= PS_USERSTYLE;
        const qreal unit = std::max<qreal>(width, U);
        for (qreal d : m_pen.dashPattern())
            key.Dashes.push_back(std::max<std::uint32_t>(1, std::uint32_t(std::lround(d * unit))));
        if (key.Dashes.size() % 2) key.Dashes.push_back(key.Dashes.back());
    }
    key.Style = style;
    return key;
}

void EmfPaintEngine::SelectPen(const PenKey& pen) {
    if (m_selectedPen && *m_selectedPen == pen) return;
    int slot = 0;
    if (pen.Null) {
        Simple(EMR_SELECTOBJECT, {NULL_PEN});
    } else {
        slot = m_penSlot == PenSlots[0] ? PenSlots[1] : PenSlots[0];
        QByteArray body;
        Put32(body, slot);
        for (int i = 0; i < 4; ++i)
            Put32(body, 0); // no pattern bitmap
        Put32(body, pen.Style);
        Put32(body, pen.Width);
        Put32(body, BS_SOLID);
        Put32(body, pen.Colour);
        Put32(body, 0); // hatch
        Put32(body, static_cast<std::int64_t>(pen.Dashes.size()));
        for (auto d : pen.Dashes)
            Put32(body, d);
        Record(EMR_EXTCREATEPEN, body);
        Simple(EMR_SELECTOBJECT, {slot});
    }
    if (m_penSlot) Simple(EMR_DELETEOBJECT, {m_penSlot});
    m_penSlot = slot;
    m_selectedPen = pen;
}

void EmfPaintEngine::SelectBrush(std::int64_t brush) {
    if (brush == m_selectedBrush) return;
    int slot = 0;
    if (brush == NullBrush) {
        Simple(EMR_SELECTOBJECT, {NULL_BRUSH});
    } else {
        slot = m_brushSlot == BrushSlots[0] ? BrushSlots[1] : BrushSlots[0];
        Simple(EMR_CREATEBRUSHINDIRECT, {slot, BS_SOLID, brush, 0});
        Simple(EMR_SELECTOBJECT, {slot});
    }
    if (m_brushSlot) Simple(EMR_DELETEOBJECT, {m_brushSlot});
    m_brushSlot = slot;
    m_selectedBrush = brush;
}

void EmfPaintEngine::SelectFillRule(Qt::FillRule rule) {
    const int mode = rule == Qt::WindingFill ? WINDING : ALTERNATE;
    if (mode == m_fillMode) return;
    Simple(EMR_SETPOLYFILLMODE, {mode});
    m_fillMode = mode;
}

void EmfPaintEngine::SelectFont(const QByteArray& logFont) {
    if (logFont == m_selectedFont) return;
    const int slot = m_fontSlot == FontSlots[0] ? FontSlots[1] : FontSlots[0];
    QByteArray body;
    Put32(body, slot);
    body.append(logFont);
    Record(EMR_EXTCREATEFONTINDIRECTW, body);
    Simple(EMR_SELECTOBJECT, {slot});
    if (m_fontSlot) Simple(EMR_DELETEOBJECT, {m_fontSlot});
    m_fontSlot = slot;
    m_selectedFont = logFont;
}

void EmfPaintEngine::EmitPolys(const std::vector<Polygon>& polys, bool closed) {
    std::vector<Polygon> kept;
    for (const auto& p : polys)
        if (p.size() >= (closed ? 3u : 2u)) kept.push_back(p);
    if (kept.empty()) return;
    SyncClip();
    const QRect box = BoundsOf(kept);
    const bool small = Fits16(box);
    const bool many = kept.size() > 1;
    const std::uint32_t type = closed ? (many ? (small ? EMR_POLYPOLYGON16 : EMR_POLYPOLYGON)
                                              : (small ? EMR_POLYGON16 : EMR_POLYGON))
                                      : (many ? (small ? EMR_POLYPOLYLINE16 : EMR_POLYPOLYLINE)
                                              : (small ? EMR_POLYLINE16 : EMR_POLYLINE));
    std::size_t total = 0;
    for (const auto& p : kept)
        total += p.size();
    QByteArray body;
    body.reserve(static_cast<qsizetype>(32 + kept.size() * 4 + total * (small ? 4 : 8)));
    PutRect(body, box);
    if (many) Put32(body, static_cast<std::int64_t>(kept.size()));
    Put32(body, static_cast<std::int64_t>(total));
    if (many)
        for (const auto& p : kept)
            Put32(body, static_cast<std::int64_t>(p.size()));
    for (const auto& poly : kept)
        for (const QPoint& p : poly) {
            if (small) {
                Put16(body, p.x());
                Put16(body, p.y());
            } else {
                Put32(body, p.x());
                Put32(body, p.y());
            }
        }
    Record(type, body);
    const qreal half = m_selectedPen && !m_selectedPen->Null ? m_selectedPen->Width / 2.0 : 0;
    Touch(QRectF(box).adjusted(-half, -half, half + 1, half + 1));
}

void EmfPaintEngine::FlushRun() {
    if (m_run.size() < 2) {
        m_run.clear();
        return;
    }
    std::vector<Polygon> polys{std::move(m_run)};
    m_run.clear();
    SelectPen(CurrentPen());
    EmitPolys(polys, false);
}

void EmfPaintEngine::drawLines(const QLineF* lines, int count) {
    if (CurrentPen().Null || Clipped()) return;
    // Charts draw solid curves segment by segment; joined segments become one polyline.
    for (int i = 0; i < count; ++i) {
        const QPoint a = ToDevice(lines[i].p1()), b = ToDevice(lines[i].p2());
        if (m_run.empty() || m_run.back() != a) {
            FlushRun();
            m_run.push_back(a);
        }
        m_run.push_back(b);
    }
}

void EmfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    QPainterPath path;
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        FlushRun();
        if (Clipped()) return;
        Stroke(ToDevicePolygons(path.toSubpathPolygons(m_transform * QTransform::fromScale(U, U))), {false});
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    FillAndStroke(path);
}

void EmfPaintEngine::drawPath(const QPainterPath& path) {
    FillAndStroke(path);
}

void EmfPaintEngine::drawRects(const QRectF* rects, int count) {
    FlushRun();
    if (Clipped()) return;
    const bool plain = m_transform.type() <= QTransform::TxScale &&
                       (m_brush.style() == Qt::NoBrush || m_brush.style() == Qt::SolidPattern);
    for (int i = 0; i < count; ++i) {
        if (!plain) {
            QPainterPath path;
            path.addRect(rects[i]);
            FillAndStroke(path);
            continue;
        }
        const auto fill = m_brush.style() == Qt::SolidPattern ? Colour(m_brush.color()) : std::nullopt;
        const PenKey pen = CurrentPen();
        if (!fill && pen.Null) continue;
        SelectPen(pen);
        SelectBrush(fill ? std::int64_t(*fill) : NullBrush);
        SyncClip();
        const QRect box(ToDevice(rects[i].topLeft()), ToDevice(rects[i].bottomRight()));
        const QRect r = box.normalized();
        Simple(EMR_RECTANGLE, {r.left(), r.top(), r.right(), r.bottom()});
        const qreal half = pen.Null ? 0 : pen.Width / 2.0;
        Touch(QRectF(r).adjusted(-half, -half, half, half));
    }
}

void EmfPaintEngine::drawEllipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    FillAndStroke(path);
}

void EmfPaintEngine::FillAndStroke(const QPainterPath& path) {
    FlushRun();
    if (Clipped() || path.isEmpty()) return;
    const QTransform toDevice = m_transform * QTransform::fromScale(U, U);
    const auto polys = ToDevicePolygons(path.toSubpathPolygons(toDevice));
    std::vector<bool> closed;
    for (const auto& p : path.toSubpathPolygons())
        closed.push_back(p.size() > 2 && p.isClosed());

    const Qt::BrushStyle style = m_brush.style();
    if (style == Qt::LinearGradientPattern) {
        FillGradient(toDevice.map(path), path);
    } else if (style != Qt::NoBrush) {
        if (const auto fill = Colour(m_brush.color())) {
            SelectPen(CurrentPen());
            SelectBrush(*fill);
            SelectFillRule(path.fillRule());
            EmitPolys(polys, true);
            return;
        }
    }
    Stroke(polys, closed);
}

void EmfPaintEngine::Stroke(const std::vector<Polygon>& polys, const std::vector<bool>& closed) {
    const PenKey pen = CurrentPen();
    if (pen.Null) return;
    std::vector<Polygon> open, shut;
    for (std::size_t i = 0; i < polys.size(); ++i)
        (i < closed.size() && closed[i] ? shut : open).push_back(polys[i]);
    SelectPen(pen);
    if (!shut.empty()) {
        SelectBrush(NullBrush);
        EmitPolys(shut, true);
    }
    EmitPolys(open, false);
}

// A linear gradient becomes bands of solid colour across the gradient's direction, each cut
// to the filled shape; neighbouring bands of equal colour are merged.
void EmfPaintEngine::FillGradient(const QPainterPath& devicePath, const QPainterPath& logicalPath) {
    const auto* g = static_cast<const QLinearGradient*>(m_brush.gradient());
    QPointF start = g->start(), stop = g->finalStop();
    QTransform toDevice = m_transform * QTransform::fromScale(U, U);
    if (g->coordinateMode() == QGradient::ObjectBoundingMode ||
        g->coordinateMode() == QGradient::ObjectMode) {
        const QRectF b = logicalPath.boundingRect();
        start = b.topLeft() + QPointF(start.x() * b.width(), start.y() * b.height());
        stop = b.topLeft() + QPointF(stop.x() * b.width(), stop.y() * b.height());
    } else if (g->coordinateMode() == QGradient::StretchToDeviceMode) {
        toDevice = QTransform::fromScale(m_picture.width(), m_picture.height());
    }
    start = toDevice.map(start);
    stop = toDevice.map(stop);
    const QPointF d = stop - start;
    const qreal length = std::hypot(d.x(), d.y());
    const QGradientStops stops = g->stops();

    SelectPen(PenKey{});
    SelectFillRule(Qt::WindingFill);
    if (length < 1) {
        if (const auto c = Colour(ColourAt(stops, 0.5))) {
            SelectBrush(*c);
            EmitPolys(ToDevicePolygons(devicePath.toFillPolygons()), true);
        }
        return;
    }
    const QPointF u = d / length, v(-u.y(), u.x());
    const QRectF box = devicePath.boundingRect();
    const qreal reach = std::hypot(box.width(), box.height()) +
                        std::hypot(box.center().x() - start.x(), box.center().y() - start.y()) + length;
    const int bands = std::clamp(int(length / U), 1, 128);
    auto strip = [&](qreal from, qreal to) {
        QPolygonF poly;
        poly << start + u * from - v * reach << start + u * to - v * reach << start + u * to + v * reach
             << start + u * from + v * reach;
        QPainterPath p;
        p.addPolygon(poly);
        p.closeSubpath();
        return p;
    };
    int first = 0;
    while (first < bands) {
        const auto colour = Colour(ColourAt(stops, (first + 0.5) / bands));
        int last = first;
        while (last + 1 < bands && Colour(ColourAt(stops, (last + 1.5) / bands)) == colour)
            ++last;
        if (colour) {
            // The end bands reach beyond the shape; inner bands overlap their neighbour by half a
            // pixel so no seam of background shows between them.
            const qreal from = first == 0 ? -reach : length * first / bands;
            const qreal to = last == bands - 1 ? reach : length * (last + 1) / bands + U / 2.0;
            const QPainterPath piece = devicePath.intersected(strip(from, to));
            SelectBrush(*colour);
            EmitPolys(ToDevicePolygons(piece.toFillPolygons()), true);
        }
        first = last + 1;
    }
}

void EmfPaintEngine::drawTextItem(const QPointF& p, const QTextItem& item) {
    FlushRun();
    const QString text = item.text();
    const auto colour = Colour(m_pen.color());
    if (text.isEmpty() || !colour || m_pen.style() == Qt::NoPen || Clipped()) return;
    const QFont font = item.font();
    const qreal pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * EmfPaintDevice::Dpi / 72.0;
    const qreal sx = std::hypot(m_transform.m11(), m_transform.m12());
    const qreal sy = std::hypot(m_transform.m21(), m_transform.m22());
    const qreal angle = std::atan2(m_transform.m12(), m_transform.m11()) * 180 / M_PI;
    int escapement = int(std::lround(-angle * 10)) % 3600;
    if (escapement < 0) escapement += 3600;

    // The family the text was laid out in, so the reader picks the same glyphs.
    const QString family = QFontInfo(font).family().left(31);
    QByteArray logFont;
    Put32(logFont, -std::max<long>(1, std::lround(pixels * sy * U))); // negative: character height
    Put32(logFont, 0);
    Put32(logFont, escapement);
    Put32(logFont, escapement);
    Put32(logFont, std::clamp(int(font.weight()), 100, 900));
    logFont.append(char(font.italic() ? 1 : 0));
    logFont.append(char(font.underline() ? 1 : 0));
    logFont.append(char(font.strikeOut() ? 1 : 0));
    logFont.append(char(DEFAULT_CHARSET));
    logFont.append(char(0)); // output precision
    logFont.append(char(0)); // clip precision
    logFont.append(char(ANTIALIASED_QUALITY));
    logFont.append(char(0)); // pitch and family
    for (int i = 0; i < 32; ++i)
        Put16(logFont, i < family.size() ? family[i].unicode() : 0);
    SelectFont(logFont);
    if (m_textColour != colour) {
        Simple(EMR_SETTEXTCOLOR, {*colour});
        m_textColour = colour;
    }
    SyncClip();

    // Advances of each UTF-16 unit as laid out here, so the reader spaces the glyphs alike.
    const QFontMetricsF metrics(font);
    std::vector<std::int32_t> dx;
    qreal before = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qreal after = metrics.horizontalAdvance(text.left(i + 1));
        dx.push_back(std::int32_t(std::lround(after * sx * U) - std::lround(before * sx * U)));
        before = after;
    }
    const QRectF logical(p.x(), p.y() - metrics.ascent(), before, metrics.height());
    const QRect bounds = Enclosing((m_transform * QTransform::fromScale(U, U)).mapRect(logical));
    const QPoint ref = ToDevice(p);

    const int stringBytes = int((text.size() * 2 + 3) & ~3);
    QByteArray body;
    PutRect(body, bounds);
    Put32(body, GM_COMPATIBLE);
    PutFloat(body, 0);
    PutFloat(body, 0);
    Put32(body, ref.x());
    Put32(body, ref.y());
    Put32(body, text.size());
    Put32(body, 76); // string offset from the record's start
    Put32(body, 0);  // options
    PutRect(body, QRect(QPoint(0, 0), QPoint(-1, -1)));
    Put32(body, 76 + stringBytes); // advances offset
    for (QChar c : text)
        Put16(body, c.unicode());
    while (body.size() % 4)
        body.append('\0');
    for (auto a : dx)
        Put32(body, a);
    Record(EMR_EXTTEXTOUTW, body);
    Touch(bounds);
}

void EmfPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) {
    drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
}

void EmfPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                               Qt::ImageConversionFlags) {
    FlushRun();
    if (Clipped() || image.isNull()) return;
    // Bitmaps go in as they would show on white paper.
    QImage part(image.copy(source.toAlignedRect()).size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    {
        QPainter onWhite(&part);
        onWhite.setOpacity(m_opacity);
        onWhite.drawImage(0, 0, image.copy(source.toAlignedRect()));
    }
    EmitDib(Enclosing((m_transform * QTransform::fromScale(U, U)).mapRect(r)), part);
}

void EmfPaintEngine::EmitDib(const QRect& target, const QImage& image) {
    SyncClip();
    const int w = image.width(), h = image.height();
    QByteArray body;
    PutRect(body, target);
    for (std::int64_t v : {std::int64_t(target.left()), std::int64_t(target.top()), std::int64_t(0),
                           std::int64_t(0), std::int64_t(w), std::int64_t(h)})
        Put32(body, v);
    Put32(body, 80);         // bitmap header offset
    Put32(body, 40);         // and size
    Put32(body, 120);        // bits offset
    Put32(body, w * h * 4);  // and size
    Put32(body, 0);          // DIB_RGB_COLORS
    Put32(body, 0x00CC0020); // SRCCOPY
    Put32(body, target.width());
    Put32(body, target.height());
    // BITMAPINFOHEADER of a bottom-up 32-bit bitmap
    Put32(body, 40);
    Put32(body, w);
    Put32(body, h);
    Put16(body, 1);
    Put16(body, 32);
    for (std::int64_t v : {std::int64_t(0), std::int64_t(w) * h * 4, std::int64_t(0), std::int64_t(0),
                           std::int64_t(0), std::int64_t(0)})
        Put32(body, v);
    for (int y = h - 1; y >= 0; --y)
        body.append(reinterpret_cast<const char*>(image.constScanLine(y)), w * 4);
    Record(EMR_STRETCHDIBITS, body);
    Touch(target);
}
