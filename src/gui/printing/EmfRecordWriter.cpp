#include "gui/printing/EmfRecordWriter.h"

#include <algorithm>
#include <cstring>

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

constexpr std::int32_t RGN_COPY = 5, GM_COMPATIBLE = 1;
constexpr std::uint32_t BS_SOLID = 0;
constexpr int HeaderSize = 108;

void Put32(std::string& b, std::int64_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char bytes[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
    b.append(bytes, 4);
}
void Put16(std::string& b, std::int64_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    const char bytes[2] = {char(u & 0xff), char(u >> 8)};
    b.append(bytes, 2);
}
void PutFloat(std::string& b, float f) {
    std::uint32_t u;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    Put32(b, u);
}
void PutRect(std::string& b, const EmfRect& r) {
    Put32(b, r.Left);
    Put32(b, r.Top);
    Put32(b, r.Right);
    Put32(b, r.Bottom);
}
void Pad(std::string& b) {
    while (b.size() % 4)
        b.push_back('\0');
}

EmfRect BoundsOf(const std::vector<EmfRecordWriter::Polygon>& polys) {
    EmfRect r;
    bool any = false;
    for (const auto& poly : polys)
        for (const EmfPoint& p : poly) {
            if (!any) r = EmfRect{p.X, p.Y, p.X, p.Y};
            r.Left = std::min(r.Left, p.X);
            r.Top = std::min(r.Top, p.Y);
            r.Right = std::max(r.Right, p.X);
            r.Bottom = std::max(r.Bottom, p.Y);
            any = true;
        }
    return r;
}

bool Fits16(const EmfRect& r) {
    return r.Left >= -32768 && r.Top >= -32768 && r.Right <= 32767 && r.Bottom <= 32767;
}

} // namespace

void EmfRecordWriter::Begin(std::u16string_view description) {
    m_bytes.clear();
    m_records = 0;
    m_descriptionUnits = description.size();
    Record(EMR_HEADER, std::string(HeaderSize - 8, '\0'));
    for (char16_t c : description)
        Put16(m_bytes, c);
    Pad(m_bytes);
    std::string size;
    Put32(size, static_cast<std::int64_t>(m_bytes.size()));
    m_bytes.replace(4, 4, size);
}

void EmfRecordWriter::Finish(const EmfHeaderFields& fields) {
    std::string head;
    PutRect(head, fields.Bounds);
    PutRect(head, fields.Frame);
    Put32(head, 0x464D4520); // " EMF"
    Put32(head, 0x10000);    // version
    Put32(head, static_cast<std::int64_t>(m_bytes.size()));
    Put32(head, m_records);
    Put16(head, fields.Handles);
    Put16(head, 0);
    Put32(head, static_cast<std::int64_t>(m_descriptionUnits));
    Put32(head, HeaderSize); // the description's offset
    Put32(head, 0);          // palette entries
    Put32(head, fields.DevicePixels);
    Put32(head, fields.DevicePixels);
    Put32(head, fields.DeviceMillimetres);
    Put32(head, fields.DeviceMillimetres);
    Put32(head, 0); // no pixel format
    Put32(head, 0);
    Put32(head, 0); // no OpenGL
    Put32(head, fields.DeviceMicrometres);
    Put32(head, fields.DeviceMicrometres);
    m_bytes.replace(8, head.size(), head);
}

void EmfRecordWriter::Record(std::uint32_t type, const std::string& body) {
    Put32(m_bytes, type);
    Put32(m_bytes, static_cast<std::int64_t>(8 + ((body.size() + 3) & ~std::size_t(3))));
    m_bytes.append(body);
    Pad(m_bytes);
    ++m_records;
}

void EmfRecordWriter::Simple(std::uint32_t type, std::initializer_list<std::int64_t> values) {
    std::string body;
    for (auto v : values)
        Put32(body, v);
    Record(type, body);
}

void EmfRecordWriter::SaveDc() {
    Simple(EMR_SAVEDC, {});
}
void EmfRecordWriter::RestoreDc(std::int32_t relative) {
    Simple(EMR_RESTOREDC, {relative});
}
void EmfRecordWriter::SetMapMode(std::int32_t mode) {
    Simple(EMR_SETMAPMODE, {mode});
}
void EmfRecordWriter::SetBkMode(std::int32_t mode) {
    Simple(EMR_SETBKMODE, {mode});
}
void EmfRecordWriter::SetTextAlign(std::uint32_t align) {
    Simple(EMR_SETTEXTALIGN, {align});
}
void EmfRecordWriter::SetPolyFillMode(std::int32_t mode) {
    Simple(EMR_SETPOLYFILLMODE, {mode});
}
void EmfRecordWriter::SetTextColor(std::uint32_t colorRef) {
    Simple(EMR_SETTEXTCOLOR, {colorRef});
}
void EmfRecordWriter::ResetClip() {
    Simple(EMR_EXTSELECTCLIPRGN, {0, RGN_COPY});
}
void EmfRecordWriter::IntersectClipRect(const EmfRect& r) {
    Simple(EMR_INTERSECTCLIPRECT, {r.Left, r.Top, r.Right, r.Bottom});
}
void EmfRecordWriter::SelectObject(std::uint32_t handle) {
    Simple(EMR_SELECTOBJECT, {handle});
}
void EmfRecordWriter::DeleteObject(std::uint32_t handle) {
    Simple(EMR_DELETEOBJECT, {handle});
}
void EmfRecordWriter::CreateSolidBrush(std::uint32_t handle, std::uint32_t colorRef) {
    Simple(EMR_CREATEBRUSHINDIRECT, {handle, BS_SOLID, colorRef, 0});
}
void EmfRecordWriter::Rectangle(const EmfRect& r) {
    Simple(EMR_RECTANGLE, {r.Left, r.Top, r.Right, r.Bottom});
}
void EmfRecordWriter::Eof() {
    Simple(EMR_EOF, {0, 16, 20}); // no palette; its offset; the record's size
}

void EmfRecordWriter::CreatePen(std::uint32_t handle, std::uint32_t style, std::uint32_t width,
                                std::uint32_t colorRef, const std::vector<std::uint32_t>& dashes) {
    std::string body;
    Put32(body, handle);
    for (int i = 0; i < 4; ++i)
        Put32(body, 0); // no pattern bitmap
    Put32(body, style);
    Put32(body, width);
    Put32(body, BS_SOLID);
    Put32(body, colorRef);
    Put32(body, 0); // hatch
    Put32(body, static_cast<std::int64_t>(dashes.size()));
    for (auto d : dashes)
        Put32(body, d);
    Record(EMR_EXTCREATEPEN, body);
}

void EmfRecordWriter::CreateFont(std::uint32_t handle, const EmfFont& font) {
    std::string body;
    Put32(body, handle);
    Put32(body, font.Height);
    Put32(body, font.Width);
    Put32(body, font.Escapement);
    Put32(body, font.Orientation);
    Put32(body, font.Weight);
    for (std::uint8_t b : {font.Italic, font.Underline, font.StrikeOut, font.CharSet, font.OutPrecision,
                           font.ClipPrecision, font.Quality, font.PitchAndFamily})
        body.push_back(char(b));
    for (std::size_t i = 0; i < 32; ++i)
        Put16(body, i < 31 && i < font.FaceName.size() ? font.FaceName[i] : 0);
    Record(EMR_EXTCREATEFONTINDIRECTW, body);
}

EmfRect EmfRecordWriter::Polys(const std::vector<Polygon>& polys, bool closed) {
    const EmfRect box = BoundsOf(polys);
    const bool small = Fits16(box);
    const bool many = polys.size() > 1;
    const std::uint32_t type = closed ? (many ? (small ? EMR_POLYPOLYGON16 : EMR_POLYPOLYGON)
                                              : (small ? EMR_POLYGON16 : EMR_POLYGON))
                                      : (many ? (small ? EMR_POLYPOLYLINE16 : EMR_POLYPOLYLINE)
                                              : (small ? EMR_POLYLINE16 : EMR_POLYLINE));
    std::size_t total = 0;
    for (const auto& p : polys)
        total += p.size();
    std::string body;
    body.reserve(32 + polys.size() * 4 + total * (small ? 4 : 8));
    PutRect(body, box);
    if (many) Put32(body, static_cast<std::int64_t>(polys.size()));
    Put32(body, static_cast<std::int64_t>(total));
    if (many)
        for (const auto& p : polys)
            Put32(body, static_cast<std::int64_t>(p.size()));
    for (const auto& poly : polys)
        for (const EmfPoint& p : poly) {
            if (small) {
                Put16(body, p.X);
                Put16(body, p.Y);
            } else {
                Put32(body, p.X);
                Put32(body, p.Y);
            }
        }
    Record(type, body);
    return box;
}

void EmfRecordWriter::TextOut(const EmfRect& bounds, EmfPoint reference, std::u16string_view text,
                              const std::vector<std::int32_t>& advances) {
    constexpr std::int64_t stringOffset = 76; // from the record's start
    const auto stringBytes = static_cast<std::int64_t>((text.size() * 2 + 3) & ~std::size_t(3));
    std::string body;
    PutRect(body, bounds);
    Put32(body, GM_COMPATIBLE);
    PutFloat(body, 0); // no scaling
    PutFloat(body, 0);
    Put32(body, reference.X);
    Put32(body, reference.Y);
    Put32(body, static_cast<std::int64_t>(text.size()));
    Put32(body, stringOffset);
    Put32(body, 0);                          // options
    PutRect(body, EmfRect{});                // no clipping or opaque rectangle
    Put32(body, stringOffset + stringBytes); // the advances' offset
    for (char16_t c : text)
        Put16(body, c);
    Pad(body);
    for (auto a : advances)
        Put32(body, a);
    Record(EMR_EXTTEXTOUTW, body);
}

void EmfRecordWriter::StretchBitmap(const EmfRect& target, std::int32_t width, std::int32_t height,
                                    const std::uint8_t* pixels) {
    const std::int64_t w = width, h = height, bitsBytes = w * h * 4;
    std::string body;
    PutRect(body, target);
    for (std::int64_t v :
         {std::int64_t(target.Left), std::int64_t(target.Top), std::int64_t(0), std::int64_t(0), w, h})
        Put32(body, v);      // destination corner, source corner and size
    Put32(body, 80);         // bitmap header offset
    Put32(body, 40);         // and size
    Put32(body, 120);        // bits offset
    Put32(body, bitsBytes);  // and size
    Put32(body, 0);          // DIB_RGB_COLORS
    Put32(body, 0x00CC0020); // SRCCOPY
    Put32(body, std::int64_t(target.Right) - target.Left + 1);
    Put32(body, std::int64_t(target.Bottom) - target.Top + 1);
    // BITMAPINFOHEADER of a bottom-up 32-bit bitmap
    Put32(body, 40);
    Put32(body, w);
    Put32(body, h);
    Put16(body, 1);
    Put16(body, 32);
    for (std::int64_t v :
         {std::int64_t(0), bitsBytes, std::int64_t(0), std::int64_t(0), std::int64_t(0), std::int64_t(0)})
        Put32(body, v);
    for (std::int64_t y = h - 1; y >= 0; --y)
        body.append(reinterpret_cast<const char*>(pixels + y * w * 4), static_cast<std::size_t>(w * 4));
    Record(EMR_STRETCHDIBITS, body);
}
