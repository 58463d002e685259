#pragma once
// Encodes enhanced metafile (EMF) records into bytes: little-endian fields, each record's type
// and size first, every record padded to a multiple of 4 bytes. It knows the record layouts and
// nothing of what is being drawn: which objects to create, select and delete, and in which
// order, is the caller's business. Coordinates are whole device units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct EmfPoint {
    std::int32_t X = 0, Y = 0;
    bool operator==(const EmfPoint&) const = default;
};

// Inclusive on all four sides, as GDI stores rectangles; (0,0)-(-1,-1) is the empty one.
struct EmfRect {
    std::int32_t Left = 0, Top = 0, Right = -1, Bottom = -1;
    bool operator==(const EmfRect&) const = default;
};

// LOGFONTW
struct EmfFont {
    std::int32_t Height = 0, Width = 0, Escapement = 0, Orientation = 0, Weight = 400;
    std::uint8_t Italic = 0, Underline = 0, StrikeOut = 0, CharSet = 0, OutPrecision = 0, ClipPrecision = 0,
                 Quality = 0, PitchAndFamily = 0;
    std::u16string FaceName; // at most 31 units
    bool operator==(const EmfFont&) const = default;
};

// What the header states besides the counts, which the writer keeps itself.
struct EmfHeaderFields {
    EmfRect Bounds;                     // of what was drawn [device units]
    EmfRect Frame;                      // of the picture [0.01 mm]
    std::uint16_t Handles = 1;          // object table size, slot 0 included
    std::int32_t DevicePixels = 0;      // the square reference device: its width in pixels,
    std::int32_t DeviceMillimetres = 0; // in millimetres
    std::int32_t DeviceMicrometres = 0; // and in micrometres
};

class EmfRecordWriter {
public:
    using Polygon = std::vector<EmfPoint>;

    // EMR_HEADER with room for its fields, followed by the description (its units as given,
    // separators and terminating nulls included); Finish() fills the fields in.
    void Begin(std::u16string_view description);
    void Finish(const EmfHeaderFields& fields);

    void SaveDc();
    void RestoreDc(std::int32_t relative);
    void SetMapMode(std::int32_t mode);
    void SetBkMode(std::int32_t mode);
    void SetTextAlign(std::uint32_t align);
    void SetPolyFillMode(std::int32_t mode);
    void SetTextColor(std::uint32_t colorRef);
    void ResetClip(); // EMR_EXTSELECTCLIPRGN with no region: no clip
    void IntersectClipRect(const EmfRect& r);

    void SelectObject(std::uint32_t handle); // a slot, or a stock object
    void DeleteObject(std::uint32_t handle);
    void CreateSolidBrush(std::uint32_t handle, std::uint32_t colorRef);
    // A geometric pen drawn with a solid brush; dashes: the user style, in device units.
    void CreatePen(std::uint32_t handle, std::uint32_t style, std::uint32_t width, std::uint32_t colorRef,
                   const std::vector<std::uint32_t>& dashes);
    void CreateFont(std::uint32_t handle, const EmfFont& font);

    void Rectangle(const EmfRect& r);
    // Closed: (poly)polygon, else (poly)polyline; one polygon or many; 16-bit points when
    // every point fits. Returns the bounds it wrote.
    EmfRect Polys(const std::vector<Polygon>& polys, bool closed);
    // EMR_EXTTEXTOUTW at the reference point (the text's alignment point) with the advance of
    // each UTF-16 unit.
    void TextOut(const EmfRect& bounds, EmfPoint reference, std::u16string_view text,
                 const std::vector<std::int32_t>& advances);
    // EMR_STRETCHDIBITS of a 32-bit bitmap stretched over target; pixels: width x height
    // 4-byte pixels (B, G, R, unused), top row first.
    void StretchBitmap(const EmfRect& target, std::int32_t width, std::int32_t height,
                       const std::uint8_t* pixels);
    void Eof();

    const std::string& Bytes() const { return m_bytes; }
    int Records() const { return m_records; }

private:
    void Record(std::uint32_t type, const std::string& body);
    void Simple(std::uint32_t type, std::initializer_list<std::int64_t> values);

    std::string m_bytes;
    int m_records = 0;
    std::size_t m_descriptionUnits = 0;
};
