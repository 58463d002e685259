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
#include <iterator>
#include <string_view>

#include "gui/printing/EmfPaintDevice.h"

namespace {

// Stock objects, modes and pen style bits
constexpr std::uint32_t NULL_BRUSH = 0x80000005, NULL_PEN = 0x80000008;
constexpr std::int32_t MM_TEXT = 1, TRANSPARENT = 1, ALTERNATE = 1, WINDING = 2, TA_BASELINE = 24;
constexpr std::uint8_t DEFAULT_CHARSET = 1, ANTIALIASED_QUALITY = 4;
constexpr std::uint32_t PS_SOLID = 0, PS_USERSTYLE = 7, PS_GEOMETRIC = 0x10000;
constexpr std::uint32_t PS_ENDCAP_ROUND = 0, PS_ENDCAP_SQUARE = 0x100, PS_ENDCAP_FLAT = 0x200;
constexpr std::uint32_t PS_JOIN_ROUND = 0, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000;
// Handle slots: two each for pens, brushes and fonts, so a new object is selected before
// the old one is deleted.
constexpr int PenSlots[2] = {1, 2}, BrushSlots[2] = {3, 4}, FontSlots[2] = {5, 6}, HandleCount = 7;
constexpr int U = EmfPaintDevice::UnitsPerPixel;

EmfRect ToEmf(const QRect& r) {
    return EmfRect{r.left(), r.top(), r.right(), r.bottom()};
}
QRect FromEmf(const EmfRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

std::uint32_t ColorRef(int r, int g, int b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// An inclusive rectangle of whole device units around a real one.
QRect Enclosing(const QRectF& r) {
    return QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                 QPoint(int(std::ceil(r.right())), int(std::ceil(r.bottom()))));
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

std::vector<EmfRecordWriter::Polygon> ToDevicePolygons(const QList<QPolygonF>& polys) {
    std::vector<EmfRecordWriter::Polygon> out;
    for (const QPolygonF& poly : polys) {
        EmfRecordWriter::Polygon pts;
        pts.reserve(static_cast<std::size_t>(poly.size()));
        for (const QPointF& p : poly) {
            const EmfPoint q{int(std::lround(std::clamp(p.x(), -1e8, 1e8))),
                             int(std::lround(std::clamp(p.y(), -1e8, 1e8)))};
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
    m_selectedFont.reset();
    m_fontSlot = 0;
    m_textColour.reset();
    m_run.clear();
    m_bounds.reset();

    // The header is completed in end(), when the counts and bounds are known.
    static constexpr char16_t description[] = u"Keltra\0Chart\0";
    m_writer.Begin(std::u16string_view(description, std::size(description)));
    m_writer.SaveDc();
    m_writer.SetMapMode(MM_TEXT);
    m_writer.SetBkMode(TRANSPARENT);
    m_writer.SetTextAlign(TA_BASELINE);
    m_writer.SetPolyFillMode(ALTERNATE);
    m_fillMode = ALTERNATE;
    return true;
}

bool EmfPaintEngine::end() {
    FlushRun();
    m_writer.RestoreDc(-1);
    for (int slot : {m_penSlot, m_brushSlot, m_fontSlot})
        if (slot) m_writer.DeleteObject(slot);
    m_writer.Eof();

    const int w = m_pixels.width(), h = m_pixels.height();
    const int k = std::max(1, (std::max(w, h) * U + 15359) / 15360); // reference device of k x 10 inch
    EmfHeaderFields fields;
    if (m_bounds) fields.Bounds = ToEmf(Enclosing(*m_bounds));
    fields.Frame = EmfRect{0, 0, int(std::lround(w * 2540.0 / EmfPaintDevice::Dpi)),
                           int(std::lround(h * 2540.0 / EmfPaintDevice::Dpi))};
    fields.Handles = HandleCount;
    fields.DevicePixels = 15360 * k;
    fields.DeviceMillimetres = 254 * k;
    fields.DeviceMicrometres = 254000 * k;
    m_writer.Finish(fields);
    const std::string& bytes = m_writer.Bytes();
    m_file = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return true;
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
    m_writer.ResetClip();
    if (m_clip) {
        const QRectF r = m_clip->intersected(m_picture);
        m_writer.IntersectClipRect(
            EmfRect{int(std::lround(std::floor(r.left()))), int(std::lround(std::floor(r.top()))),
                    int(std::lround(std::ceil(r.right()))), int(std::lround(std::ceil(r.bottom())))});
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

EmfPoint EmfPaintEngine::ToDevice(const QPointF& p) const {
    const QPointF q = m_transform.map(p) * U;
    return EmfPoint{int(std::lround(std::clamp(q.x(), -1e8, 1e8))),
                    int(std::lround(std::clamp(q.y(), -1e8, 1e8)))};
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
        m_writer.SelectObject(NULL_PEN);
    } else {
        slot = m_penSlot == PenSlots[0] ? PenSlots[1] : PenSlots[0];
        m_writer.CreatePen(slot, pen.Style, pen.Width, pen.Colour, pen.Dashes);
        m_writer.SelectObject(slot);
    }
    if (m_penSlot) m_writer.DeleteObject(m_penSlot);
    m_penSlot = slot;
    m_selectedPen = pen;
}

void EmfPaintEngine::SelectBrush(std::int64_t brush) {
    if (brush == m_selectedBrush) return;
    int slot = 0;
    if (brush == NullBrush) {
        m_writer.SelectObject(NULL_BRUSH);
    } else {
        slot = m_brushSlot == BrushSlots[0] ? BrushSlots[1] : BrushSlots[0];
        m_writer.CreateSolidBrush(slot, static_cast<std::uint32_t>(brush));
        m_writer.SelectObject(slot);
    }
    if (m_brushSlot) m_writer.DeleteObject(m_brushSlot);
    m_brushSlot = slot;
    m_selectedBrush = brush;
}

void EmfPaintEngine::SelectFillRule(Qt::FillRule rule) {
    const int mode = rule == Qt::WindingFill ? WINDING : ALTERNATE;
    if (mode == m_fillMode) return;
    m_writer.SetPolyFillMode(mode);
    m_fillMode = mode;
}

void EmfPaintEngine::SelectFont(const EmfFont& font) {
    if (m_selectedFont == font) return;
    const int slot = m_fontSlot == FontSlots[0] ? FontSlots[1] : FontSlots[0];
    m_writer.CreateFont(slot, font);
    m_writer.SelectObject(slot);
    if (m_fontSlot) m_writer.DeleteObject(m_fontSlot);
    m_fontSlot = slot;
    m_selectedFont = font;
}

void EmfPaintEngine::EmitPolys(const std::vector<Polygon>& polys, bool closed) {
    std::vector<Polygon> kept;
    for (const auto& p : polys)
        if (p.size() >= (closed ? 3u : 2u)) kept.push_back(p);
    if (kept.empty()) return;
    SyncClip();
    const EmfRect box = m_writer.Polys(kept, closed);
    const qreal half = m_selectedPen && !m_selectedPen->Null ? m_selectedPen->Width / 2.0 : 0;
    Touch(QRectF(FromEmf(box)).adjusted(-half, -half, half + 1, half + 1));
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
        const EmfPoint a = ToDevice(lines[i].p1()), b = ToDevice(lines[i].p2());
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
        const EmfPoint a = ToDevice(rects[i].topLeft()), b = ToDevice(rects[i].bottomRight());
        const QRect r = QRect(QPoint(a.X, a.Y), QPoint(b.X, b.Y)).normalized();
        m_writer.Rectangle(ToEmf(r));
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
    EmfFont logFont;
    logFont.Height = -std::max<int>(1, int(std::lround(pixels * sy * U))); // negative: character height
    logFont.Escapement = escapement;
    logFont.Orientation = escapement;
    logFont.Weight = std::clamp(int(font.weight()), 100, 900);
    logFont.Italic = font.italic() ? 1 : 0;
    logFont.Underline = font.underline() ? 1 : 0;
    logFont.StrikeOut = font.strikeOut() ? 1 : 0;
    logFont.CharSet = DEFAULT_CHARSET;
    logFont.Quality = ANTIALIASED_QUALITY;
    logFont.FaceName.assign(reinterpret_cast<const char16_t*>(family.utf16()),
                            static_cast<std::size_t>(family.size()));
    SelectFont(logFont);
    if (m_textColour != colour) {
        m_writer.SetTextColor(*colour);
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
    m_writer.TextOut(ToEmf(bounds), ToDevice(p),
                     std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                         static_cast<std::size_t>(text.size())),
                     dx);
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
    // RGB32 rows are width x 4 bytes with no gap between them, as the writer takes them.
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    m_writer.StretchBitmap(ToEmf(target), image.width(), image.height(), image.constBits());
    Touch(target);
}
