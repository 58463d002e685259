// The EMF writer on its own: what each kind of drawing becomes, checked by a structural reader
// of the file format.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include "gui/printing/EmfPaintDevice.h"
#include "printing/EmfCheck.h"

namespace {

// Record type numbers under which CheckEmf counts records in EmfSummary::Counts; the tests look up
// only these types.
enum : std::uint32_t {
    Polygon16 = 86,
    Polyline16 = 87,
    PolyPolygon16 = 91,
    Polyline32 = 4,
    Text = 84,
    Font = 82,
    Pen = 95,
    Brush = 39,
    Rectangle = 43,
    ClipRect = 30,
    Bitmap = 81
};

// Draws through a fresh EmfPaintDevice and returns its bytes; the painter is ended before data()
// is read, so every drawing call has reached the device.
QByteArray Paint(QSize size, const std::function<void(QPainter&)>& draw) {
    EmfPaintDevice device(size);
    QPainter p(&device);
    draw(p);
    p.end();
    return device.data();
}

// Joins the checker's errors one per line, so a failing QVERIFY2 prints them all.
QString Errors(const EmfSummary& s) {
    return s.Errors.join(QLatin1Char('\n'));
}

} // namespace

class TestEmfPaintDevice : public QObject {
    Q_OBJECT
private slots:
    void emptyPictureIsValid();
    void connectedSegmentsBecomeOnePolyline();
    void shapesPensAndClips();
    void gradientBecomesBands();
    void textStaysText();
    void largePictureUses32BitPoints();
    void fixedDrawingKeepsItsBytes();
};

void TestEmfPaintDevice::emptyPictureIsValid() {
    // The lambda draws nothing, so the file holds only what the device writes on its own, checked
    // by the frame and empty bounds below.
    const QByteArray f = Paint(QSize(300, 200), [](QPainter&) {});
    EmfSummary s = CheckEmf(f);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(Errors(s)));
    QVERIFY(s.Bounds.isEmpty()); // nothing drawn: (0,0)-(-1,-1)
    // 300 x 200 pixels at 96 dpi in 0.01 mm
    QCOMPARE(s.Frame, QRect(QPoint(0, 0), QPoint(7938, 5292)));
}

void TestEmfPaintDevice::connectedSegmentsBecomeOnePolyline() {
    // A curve drawn segment by segment, as the charts draw solid lines, then a second one apart.
    const QByteArray f = Paint(QSize(400, 300), [](QPainter& p) {
        p.setPen(QPen(Qt::red, 1));
        // Each segment starts where the previous one ended, so the 500 segments share ends and
        // give 501 points; i % 7 keeps y between 100 and 106.
        for (int i = 0; i < 500; ++i)
            p.drawLine(QPointF(i * 0.5, 100 + i % 7), QPointF((i + 1) * 0.5, 100 + (i + 1) % 7));
        p.setPen(QPen(Qt::blue, 2));
        // A zigzag between y 200 and 210 with a different pen, so it cannot join the red curve and
        // needs a second pen.
        for (int i = 0; i < 10; ++i)
            p.drawLine(QPointF(10 * i, 200 + 10 * (i % 2)), QPointF(10 * (i + 1), 200 + 10 * ((i + 1) % 2)));
    });
    EmfSummary s = CheckEmf(f);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(Errors(s)));
    // One polyline per joined run: the red curve and the blue zigzag.
    QCOMPARE(s.Counts[Polyline16], 2);
    QCOMPARE(s.MaxPolylinePoints, 501);
    QCOMPARE(s.Counts[Pen], 2);
}

void TestEmfPaintDevice::shapesPensAndClips() {
    const QByteArray f = Paint(QSize(400, 300), [](QPainter& p) {
        // The full-picture fill is the single Rectangle record counted below.
        p.fillRect(QRect(0, 0, 400, 300), Qt::white);
        p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QRectF(20, 20, 50, 40));
        p.setClipRect(QRect(100, 100, 50, 50));
        p.setPen(QPen(QColor(0, 128, 64), 3, Qt::DotLine));
        p.drawLine(0, 0, 400, 300); // clipped to the small square
        p.setClipping(false);
        // A half-transparent 4 x 4 image drawn once, so exactly one Bitmap record is expected.
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 0, 128));
        p.drawImage(QRectF(300, 20, 40, 40), image);
    });
    EmfSummary s = CheckEmf(f);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(Errors(s)));
    QCOMPARE(s.Counts[Rectangle], 1);
    QCOMPARE(s.Counts[Polygon16], 1); // the ellipse
    QCOMPARE(s.Counts[ClipRect], 1);
    QCOMPARE(s.Counts[Bitmap], 1);
    QCOMPARE(s.Counts[Pen], 2); // dash-dot and dotted
    // Comparing Bounds with its intersection with the picture checks that Bounds lies inside the
    // picture's 16-units-per-pixel extent, e.g. 400 x 300 pixels give 6400 x 4800.
    QCOMPARE(s.Bounds, QRect(QPoint(0, 0), QPoint(400 * 16, 300 * 16)).intersected(s.Bounds));
}

void TestEmfPaintDevice::gradientBecomesBands() {
    const QByteArray f = Paint(QSize(200, 300), [](QPainter& p) {
        // In object bounding mode (0,0)-(0,1) runs from the rectangle's top to its bottom, so the
        // colour changes over its 280 pixel height only.
        QLinearGradient g(0, 0, 0, 1);
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(128, 128, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(10, 10, 180, 280));
    });
    EmfSummary s = CheckEmf(f);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(Errors(s)));
    // 128 colour steps over 280 pixels: one band per step at most, far more than a handful
    QVERIFY(s.Counts[Polygon16] > 60 && s.Counts[Polygon16] <= 128);
    // Every band is filled with a brush of its own colour, so brushes and band polygons match one
    // for one.
    QCOMPARE(s.Counts[Brush], s.Counts[Polygon16]);
    // The first band starts at the rectangle's top, 10 pixels, that is 160 units.
    QCOMPARE(s.Bounds.top(), 10 * 16);
    QVERIFY(s.Bounds.bottom() >= 290 * 16);
}

void TestEmfPaintDevice::textStaysText() {
    const QByteArray f = Paint(QSize(300, 300), [](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(17);
        font.setBold(true);
        p.setFont(font);
        // A non-ASCII character checks that the text is written as UTF-16 and read back unchanged.
        p.drawText(QPointF(20, 40), QString::fromUtf8("v (g/m³)"));
        p.save();
        p.translate(50, 250);
        // Rotating turns the text vertical, which needs a font of its own.
        p.rotate(-90);
        p.drawText(QPointF(0, 0), QStringLiteral("Temperatures"));
        p.restore();
    });
    EmfSummary s = CheckEmf(f);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(Errors(s)));
    QCOMPARE(s.Texts, QStringList({QString::fromUtf8("v (g/m³)"), QStringLiteral("Temperatures")}));
    QCOMPARE(s.Counts[Font], 2); // the rotated text needs its own font
    // Faces holds the face names the checker found in the font records.
    QVERIFY(s.Faces.contains(QStringLiteral("DejaVu Sans")));
}

void TestEmfPaintDevice::largePictureUses32BitPoints() {
    // 4000 pixels are 64 000 device units: beyond 16-bit points
    const QByteArray f = Paint(QSize(4000, 3000), [](QPainter& p) {
        p.drawLine(QPointF(10, 10), QPointF(3990, 2990));
        p.drawLine(QPointF(3990, 2990), QPointF(10, 2990));
    });
    EmfSummary s = CheckEmf(f);
    QVERIFY2(s.Errors.isEmpty(), qPrintable(Errors(s)));
    // The two lines share the point (3990, 2990) and join into one polyline; 3990 pixels are 63
    // 840 units, beyond the 32 767 of a 16-bit point, so the whole record uses 32-bit points.
    QCOMPARE(s.Counts[Polyline32], 1);
    QCOMPARE(s.Counts[Polyline16], 0);
}

void TestEmfPaintDevice::fixedDrawingKeepsItsBytes() {
    // Everything but text (whose advances depend on the installed fonts): pens, brushes, clips,
    // a gradient, a bitmap and joined segments. The reference was written before the record
    // encoding moved out of the paint engine; any change in a record's bytes shows here.
    const QByteArray f = Paint(QSize(160, 120), [](QPainter& p) {
        p.fillRect(QRect(0, 0, 160, 120), QColor(250, 250, 240));
        p.setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin));
        for (int i = 0; i < 8; ++i)
            p.drawLine(QPointF(5 + 10 * i, 60 + 5 * (i % 3)), QPointF(15 + 10 * i, 60 + 5 * ((i + 1) % 3)));
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 120, 255));
        p.drawEllipse(QRectF(100, 10, 30, 20));
        QPainterPath holes;
        holes.setFillRule(Qt::WindingFill);
        holes.addRect(QRectF(10, 80, 40, 30));
        holes.addRect(QRectF(20, 85, 10, 10));
        p.drawPath(holes);
        QLinearGradient g(60, 0, 140, 0);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(40, 40, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(60, 80, 80, 30));
        p.setClipRect(QRect(0, 0, 50, 50));
        p.setPen(QPen(QColor(0, 128, 0), 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The polyline runs out of the 50 x 50 clip, so the clip record and the dotted pen both
        // reach the bytes.
        p.drawPolyline(QPolygonF({QPointF(0, 0), QPointF(80, 40), QPointF(0, 40)}));
        p.setClipping(false);
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 0, 128));
        image.setPixelColor(1, 1, QColor(0, 0, 255));
        p.drawImage(QRectF(140, 100, 16, 16), image);
    });
    QFile reference(QStringLiteral(KELTRA_TEST_DATA "/gui/emf/fixed-drawing.emf"));
    QVERIFY(reference.open(QIODevice::ReadOnly));
    // A byte-for-byte comparison: any difference in a single record fails the test.
    QVERIFY(f == reference.readAll());
}

QTEST_MAIN(TestEmfPaintDevice)
#include "tst_emfpaintdevice.moc"
