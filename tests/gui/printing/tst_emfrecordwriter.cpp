// The EMF record encoder on its own: each record's type, size and fields at the offsets the
// file format gives them, little-endian, every record a multiple of 4 bytes long.
#include <QtTest>

#include <cstring>
#include <functional>
#include <string>

#include "gui/printing/EmfRecordWriter.h"

namespace {

std::uint32_t U32(const std::string& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
std::int16_t I16(const std::string& b, std::size_t at) {
    std::int16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// The bytes of the records written by `write` after an empty header.
std::string RecordsOf(const std::function<void(EmfRecordWriter&)>& write) {
    EmfRecordWriter w;
    w.Begin(u"");
    const std::size_t header = w.Bytes().size();
    write(w);
    return w.Bytes().substr(header);
}

} // namespace

using Write = std::function<void(EmfRecordWriter&)>;
Q_DECLARE_METATYPE(Write)

class TestEmfRecordWriter : public QObject {
    Q_OBJECT
private slots:
    void headerCountsAndDescription();
    void fixedSizeRecords_data();
    void fixedSizeRecords();
    void polylineOf16BitPoints();
    void polyPolygonOf32BitPoints();
    void textPadsItsStringBeforeTheAdvances();
    void fontNameIsCutAndNullTerminated();
    void bitmapRowsGoBottomUp();
};

void TestEmfRecordWriter::headerCountsAndDescription() {
    EmfRecordWriter w;
    w.Begin(std::u16string_view(u"ab\0c\0", 5));
    w.SaveDc();
    w.Eof();
    EmfHeaderFields fields;
    fields.Bounds = EmfRect{1, 2, 30, 40};
    fields.Frame = EmfRect{0, 0, 7938, 5292};
    fields.Handles = 7;
    fields.DevicePixels = 15360;
    fields.DeviceMillimetres = 254;
    fields.DeviceMicrometres = 254000;
    w.Finish(fields);
    const std::string& b = w.Bytes();
    QCOMPARE(U32(b, 0), 1u);   // EMR_HEADER
    QCOMPARE(U32(b, 4), 120u); // 108 bytes of fields, 5 UTF-16 units padded to 12 bytes
    QCOMPARE(U32(b, 8), 1u);   // bounds
    QCOMPARE(U32(b, 20), 40u);
    QCOMPARE(U32(b, 32), 7938u); // frame right
    QCOMPARE(U32(b, 40), 0x464D4520u);
    QCOMPARE(U32(b, 44), 0x10000u);
    QCOMPARE(U32(b, 48), std::uint32_t(b.size()));
    QCOMPARE(U32(b, 52), 3u); // header, SaveDC, EOF
    QCOMPARE(U32(b, 56), 7u); // handles (16 bits) and a reserved 0
    QCOMPARE(U32(b, 60), 5u); // description units
    QCOMPARE(U32(b, 64), 108u);
    QCOMPARE(U32(b, 72), 15360u);
    QCOMPARE(U32(b, 80), 254u);
    QCOMPARE(U32(b, 100), 254000u);
    QCOMPARE(I16(b, 108), std::int16_t('a'));
    QCOMPARE(I16(b, 112), std::int16_t(0));
    QCOMPARE(I16(b, 118), std::int16_t(0)); // padding
    QCOMPARE(U32(b, 120), 33u);             // EMR_SAVEDC right after
    QCOMPARE(U32(b, 128), 14u);             // EMR_EOF last
    QCOMPARE(b.size(), std::size_t(128 + 20));
}

void TestEmfRecordWriter::fixedSizeRecords_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<QList<std::uint32_t>>("expected"); // type, size, fields
    using W = EmfRecordWriter&;
    auto row = [](const char* name, Write write, QList<std::uint32_t> expected) {
        QTest::newRow(name) << write << expected;
    };
    row("SetTextColor", [](W w) { w.SetTextColor(0x00FF8040); }, {24, 12, 0x00FF8040});
    row("RestoreDC", [](W w) { w.RestoreDc(-1); }, {34, 12, 0xFFFFFFFF});
    row("ExtSelectClipRgn", [](W w) { w.ResetClip(); }, {75, 16, 0, 5}); // no region, RGN_COPY
    row("IntersectClipRect",
        [](W w) {
            w.IntersectClipRect(EmfRect{-3, 4, 50, 60});
        },
        {30, 24, 0xFFFFFFFD, 4, 50, 60});
    row("SelectObject stock", [](W w) { w.SelectObject(0x80000008); }, {37, 12, 0x80000008});
    row("CreateBrushIndirect", [](W w) { w.CreateSolidBrush(3, 0x123456); }, {39, 24, 3, 0, 0x123456, 0});
    row("Rectangle", [](W w) { w.Rectangle(EmfRect{1, 2, 3, 4}); }, {43, 24, 1, 2, 3, 4});
    row("ExtCreatePen dashed",
        [](W w) {
            w.CreatePen(2, 0x12007, 24, 0xFF, {48, 16});
        },
        {95, 60, 2, 0, 0, 0, 0, 0x12007, 24, 0, 0xFF, 0, 2, 48, 16});
    row("EOF", [](W w) { w.Eof(); }, {14, 20, 0, 16, 20});
}

void TestEmfRecordWriter::fixedSizeRecords() {
    QFETCH(Write, write);
    QFETCH(QList<std::uint32_t>, expected);
    const std::string b = RecordsOf(write);
    QCOMPARE(b.size(), std::size_t(expected[1]));
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(U32(b, std::size_t(i) * 4), expected[i]);
}

void TestEmfRecordWriter::polylineOf16BitPoints() {
    EmfRect bounds;
    const std::string b = RecordsOf([&](EmfRecordWriter& w) {
        bounds = w.Polys({{{-5, 10}, {32767, 7}, {0, -32768}}}, false);
    });
    QCOMPARE(bounds, (EmfRect{-5, -32768, 32767, 10}));
    QCOMPARE(U32(b, 0), 87u);                 // EMR_POLYLINE16
    QCOMPARE(U32(b, 4), 8u + 16 + 4 + 3 * 4); // 12 bytes of points: no padding needed
    QCOMPARE(std::int32_t(U32(b, 8)), -5);
    QCOMPARE(std::int32_t(U32(b, 12)), -32768);
    QCOMPARE(U32(b, 24), 3u);
    QCOMPARE(I16(b, 28), std::int16_t(-5));
    QCOMPARE(I16(b, 30), std::int16_t(10));
    QCOMPARE(I16(b, 32), std::int16_t(32767));
    QCOMPARE(I16(b, 38), std::int16_t(-32768));
}

void TestEmfRecordWriter::polyPolygonOf32BitPoints() {
    // One point beyond 16 bits makes every point of the record 32 bits.
    const std::string b = RecordsOf([](EmfRecordWriter& w) {
        w.Polys({{{0, 0}, {40000, 0}, {0, 5}}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}}, true);
    });
    QCOMPARE(U32(b, 0), 8u); // EMR_POLYPOLYGON
    QCOMPARE(U32(b, 4), 8u + 16 + 4 + 4 + 2 * 4 + 7 * 8);
    QCOMPARE(U32(b, 16), 40000u); // bounds right
    QCOMPARE(U32(b, 24), 2u);     // polygons
    QCOMPARE(U32(b, 28), 7u);     // points in all
    QCOMPARE(U32(b, 32), 3u);
    QCOMPARE(U32(b, 36), 4u);
    QCOMPARE(U32(b, 48), 40000u); // second point's x
    QCOMPARE(U32(b, 88), 2u);     // last point
    QCOMPARE(U32(b, 92), 2u);
    // A single closed polygon of small points: EMR_POLYGON16
    QCOMPARE(U32(RecordsOf([](EmfRecordWriter& w) { w.Polys({{{0, 0}, {4, 0}, {0, 4}}}, true); }), 0), 86u);
}

void TestEmfRecordWriter::textPadsItsStringBeforeTheAdvances() {
    const std::string b = RecordsOf([](EmfRecordWriter& w) {
        w.TextOut(EmfRect{10, 20, 110, 40}, EmfPoint{12, 35}, u"m³x", {30, 20, 25});
    });
    QCOMPARE(U32(b, 0), 84u);             // EMR_EXTTEXTOUTW
    QCOMPARE(U32(b, 4), 76u + 8 + 3 * 4); // 3 units padded to 8 bytes, then the advances
    QCOMPARE(U32(b, 24), 1u);             // GM_COMPATIBLE
    QCOMPARE(U32(b, 28), 0u);             // scales (0.0f)
    QCOMPARE(U32(b, 36), 12u);            // reference point
    QCOMPARE(U32(b, 40), 35u);
    QCOMPARE(U32(b, 44), 3u);               // characters
    QCOMPARE(U32(b, 48), 76u);              // string offset
    QCOMPARE(U32(b, 52), 0u);               // options
    QCOMPARE(std::int32_t(U32(b, 64)), -1); // empty rectangle
    QCOMPARE(U32(b, 72), 84u);              // advances offset
    QCOMPARE(I16(b, 78), std::int16_t(u'³'));
    QCOMPARE(I16(b, 82), std::int16_t(0));
    QCOMPARE(U32(b, 84), 30u);
    QCOMPARE(U32(b, 92), 25u);
}

void TestEmfRecordWriter::fontNameIsCutAndNullTerminated() {
    EmfFont font;
    font.Height = -272;
    font.Escapement = 900;
    font.Weight = 700;
    font.Italic = 1;
    font.CharSet = 1;
    font.Quality = 4;
    font.FaceName = std::u16string(40, u'W');
    const std::string b = RecordsOf([&](EmfRecordWriter& w) { w.CreateFont(5, font); });
    QCOMPARE(U32(b, 0), 82u);         // EMR_EXTCREATEFONTINDIRECTW
    QCOMPARE(U32(b, 4), 8u + 4 + 92); // handle and LOGFONTW
    QCOMPARE(U32(b, 8), 5u);
    QCOMPARE(std::int32_t(U32(b, 12)), -272);
    QCOMPARE(U32(b, 20), 900u);
    QCOMPARE(U32(b, 28), 700u);
    QCOMPARE(U32(b, 32), 0x01000001u); // italic, no underline or strike-out, charset 1
    QCOMPARE(U32(b, 36), 0x00040000u); // quality 4
    QCOMPARE(I16(b, 40 + 30 * 2), std::int16_t(u'W'));
    QCOMPARE(I16(b, 40 + 31 * 2), std::int16_t(0));
}

void TestEmfRecordWriter::bitmapRowsGoBottomUp() {
    const std::uint8_t pixels[] = {1, 2, 3, 0, 4,  5,  6,  0,  // top row
                                   7, 8, 9, 0, 10, 11, 12, 0}; // bottom row
    const std::string b = RecordsOf([&](EmfRecordWriter& w) {
        w.StretchBitmap(EmfRect{100, 200, 131, 263}, 2, 2, pixels);
    });
    QCOMPARE(U32(b, 0), 81u);       // EMR_STRETCHDIBITS
    QCOMPARE(U32(b, 4), 120u + 16); // fields, BITMAPINFOHEADER, bits
    QCOMPARE(U32(b, 24), 100u);     // destination corner
    QCOMPARE(U32(b, 48), 80u);      // header offset and size, bits offset and size
    QCOMPARE(U32(b, 52), 40u);
    QCOMPARE(U32(b, 56), 120u);
    QCOMPARE(U32(b, 60), 16u);
    QCOMPARE(U32(b, 72), 32u); // destination size: inclusive rectangle
    QCOMPARE(U32(b, 76), 64u);
    QCOMPARE(U32(b, 80), 40u);         // BITMAPINFOHEADER
    QCOMPARE(U32(b, 88), 2u);          // positive height: bottom-up
    QCOMPARE(U32(b, 92), 0x00200001u); // one plane, 32 bits
    QCOMPARE(b[120], char(7));
    QCOMPARE(b[128], char(1));
}

QTEST_MAIN(TestEmfRecordWriter)
#include "tst_emfrecordwriter.moc"
