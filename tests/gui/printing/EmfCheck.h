#pragma once
// An independent structural check of an enhanced metafile: record sizes and alignment, the
// header's counts, sizes and bounds, object handles, text and polygon payloads, EOF last.
// It reads the bytes by the file format alone and shares no code with the writer.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

struct EmfSummary {
    QStringList Errors;
    std::map<std::uint32_t, int> Counts; // records by type
    QRect Bounds, Frame;                 // from the header
    QStringList Texts;                   // of every EMR_EXTTEXTOUTW
    QStringList Faces;                   // font face names
    int MaxPolylinePoints = 0;
};

namespace emfcheck {

inline std::uint32_t U32(const QByteArray& b, qsizetype at) {
    std::uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}
inline std::int32_t I32(const QByteArray& b, qsizetype at) {
    return static_cast<std::int32_t>(U32(b, at));
}
inline std::int16_t I16(const QByteArray& b, qsizetype at) {
    std::int16_t v;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}
inline QRect Rect(const QByteArray& b, qsizetype at) {
    return QRect(QPoint(I32(b, at), I32(b, at + 4)), QPoint(I32(b, at + 8), I32(b, at + 12)));
}

} // namespace emfcheck

inline EmfSummary CheckEmf(const QByteArray& f) {
    using namespace emfcheck;
    EmfSummary s;
    auto fail = [&s](const QString& e) { s.Errors << e; };
    if (f.size() < 108) {
        fail(QStringLiteral("shorter than a header"));
        return s;
    }
    if (U32(f, 0) != 1) fail(QStringLiteral("first record is not the header"));
    const std::uint32_t headerSize = U32(f, 4);
    s.Bounds = Rect(f, 8);
    s.Frame = Rect(f, 24);
    if (U32(f, 40) != 0x464D4520) fail(QStringLiteral("signature"));
    if (U32(f, 48) != std::uint32_t(f.size()))
        fail(QStringLiteral("header byte count %1 != %2").arg(U32(f, 48)).arg(f.size()));
    const std::uint32_t nRecords = U32(f, 52);
    const int nHandles = std::uint16_t(I16(f, 56));
    const std::uint32_t nDesc = U32(f, 60), offDesc = U32(f, 64);
    if (nDesc && (offDesc < 88 || offDesc + 2 * nDesc > headerSize))
        fail(QStringLiteral("description outside header"));
    if (headerSize < 88 || headerSize % 4) fail(QStringLiteral("header size"));

    std::set<std::uint32_t> objects;
    std::vector<QRect> clipStack;
    QRect clip; // empty: unclipped
    std::uint32_t count = 0;
    qsizetype at = 0;
    bool eofSeen = false;
    // Drawing must lie inside the header bounds wherever it is visible (inside clip and frame).
    const QRect picture(QPoint(0, 0),
                        QPoint(s.Frame.right() * 96 * 16 / 2540, s.Frame.bottom() * 96 * 16 / 2540));
    auto inside = [&](QRect r, const char* what) {
        r = r.intersected(picture.adjusted(-16, -16, 16, 16));
        if (clip.isValid()) r = r.intersected(clip);
        if (r.isEmpty()) return;
        if (!s.Bounds.adjusted(-2, -2, 2, 2).contains(r))
            fail(QStringLiteral("%1 at %2,%3-%4,%5 outside bounds")
                     .arg(what)
                     .arg(r.left())
                     .arg(r.top())
                     .arg(r.right())
                     .arg(r.bottom()));
    };
    while (at < f.size()) {
        if (at + 8 > f.size()) {
            fail(QStringLiteral("truncated record at %1").arg(at));
            break;
        }
        const std::uint32_t type = U32(f, at), size = U32(f, at + 4);
        if (size < 8 || size % 4 || at + size > f.size()) {
            fail(QStringLiteral("record %1 type %2 has size %3").arg(count).arg(type).arg(size));
            break;
        }
        if (eofSeen) fail(QStringLiteral("record after EOF"));
        ++count;
        ++s.Counts[type];
        const qsizetype b = at + 8; // body
        auto need = [&](std::uint64_t bytes) {
            if (bytes > size) fail(QStringLiteral("record type %1 too short").arg(type));
            return bytes <= size;
        };
        switch (type) {
        case 1:
            if (at != 0) fail(QStringLiteral("second header"));
            break;
        case 14: // EOF
            eofSeen = true;
            if (size != 20) fail(QStringLiteral("EOF size"));
            break;
        case 86:
        case 87:
        case 3:
        case 4: { // single polygons/polylines
            const bool small = type >= 86;
            const std::uint32_t n = U32(f, b + 16);
            if (!need(28ull + n * (small ? 4 : 8))) break;
            if ((28 + n * (small ? 4 : 8) + 3) / 4 * 4 != size)
                fail(QStringLiteral("poly size/count disagree"));
            QRect box;
            for (std::uint32_t i = 0; i < n; ++i) {
                const qsizetype p = b + 20 + i * (small ? 4 : 8);
                const QPoint pt = small ? QPoint(I16(f, p), I16(f, p + 2)) : QPoint(I32(f, p), I32(f, p + 4));
                box = box.isValid() ? box.united(QRect(pt, pt)) : QRect(pt, pt);
            }
            if (type == 87 || type == 4) s.MaxPolylinePoints = std::max<int>(s.MaxPolylinePoints, int(n));
            inside(box, "polygon");
            break;
        }
        case 90:
        case 91:
        case 7:
        case 8: { // poly-polygons/polylines
            const bool small = type >= 90;
            const std::uint32_t polys = U32(f, b + 16), total = U32(f, b + 20);
            if (!need(32ull + polys * 4ull + total * (small ? 4ull : 8ull))) break;
            std::uint64_t sum = 0;
            for (std::uint32_t i = 0; i < polys; ++i)
                sum += U32(f, b + 24 + i * 4);
            if (sum != total) fail(QStringLiteral("poly-poly counts disagree"));
            if (32 + polys * 4 + total * (small ? 4 : 8) != size) fail(QStringLiteral("poly-poly size"));
            QRect box;
            for (std::uint32_t i = 0; i < total; ++i) {
                const qsizetype p = b + 24 + polys * 4 + i * (small ? 4 : 8);
                const QPoint pt = small ? QPoint(I16(f, p), I16(f, p + 2)) : QPoint(I32(f, p), I32(f, p + 4));
                box = box.isValid() ? box.united(QRect(pt, pt)) : QRect(pt, pt);
            }
            inside(box, "poly-polygon");
            break;
        }
        case 43: // rectangle
            if (need(24)) inside(Rect(f, b).normalized(), "rectangle");
            break;
        case 84: { // EXTTEXTOUTW
            if (!need(76)) break;
            const std::uint32_t n = U32(f, b + 36), offString = U32(f, b + 40), offDx = U32(f, b + 64);
            if (offString < 76 || offString + 2ull * n > size)
                fail(QStringLiteral("text string outside record"));
            else if (offDx && offDx + 4ull * n > size)
                fail(QStringLiteral("text advances outside record"));
            else {
                QString text;
                for (std::uint32_t i = 0; i < n; ++i)
                    text.append(QChar(char16_t(I16(f, at + offString + 2 * i))));
                s.Texts << text;
                const QPoint ref(I32(f, b + 28), I32(f, b + 32));
                inside(QRect(ref, ref), "text");
            }
            break;
        }
        case 81: // STRETCHDIBITS
            if (need(80) && U32(f, at + 56) + U32(f, at + 60) > size)
                fail(QStringLiteral("bitmap outside record"));
            break;
        case 95:
        case 39:
        case 82: { // create pen, brush, font
            const std::uint32_t h = U32(f, b);
            if (h == 0 || int(h) >= nHandles)
                fail(QStringLiteral("handle %1 beyond table of %2").arg(h).arg(nHandles));
            if (objects.count(h)) fail(QStringLiteral("handle %1 reused before delete").arg(h));
            objects.insert(h);
            if (type == 95 && size != 52 + 4 * U32(f, b + 40)) fail(QStringLiteral("pen size"));
            if (type == 39 && size != 24) fail(QStringLiteral("brush size"));
            if (type == 82) {
                if (!need(104)) break;
                QString face;
                for (int i = 0; i < 32 && I16(f, b + 32 + 2 * i); ++i)
                    face.append(QChar(char16_t(I16(f, b + 32 + 2 * i))));
                s.Faces << face;
            }
            break;
        }
        case 37: { // select
            const std::uint32_t h = U32(f, b);
            if (!(h & 0x80000000u) && !objects.count(h))
                fail(QStringLiteral("select of unknown handle %1").arg(h));
            break;
        }
        case 40: { // delete
            const std::uint32_t h = U32(f, b);
            if (!objects.erase(h)) fail(QStringLiteral("delete of unknown handle %1").arg(h));
            break;
        }
        case 33:
            clipStack.push_back(clip);
            break;
        case 34:
            if (clipStack.empty())
                fail(QStringLiteral("restore without save"));
            else {
                clip = clipStack.back();
                clipStack.pop_back();
            }
            break;
        case 75:
            clip = QRect();
            break;
        case 30: {
            const QRect r = Rect(f, b);
            const QRect c(r.topLeft(), r.bottomRight() - QPoint(1, 1));
            clip = clip.isValid() ? clip.intersected(c) : c;
            if (!clip.isValid()) clip = QRect(0, 0, 0, 0);
            break;
        }
        default:
            break;
        }
        at += size;
    }
    if (count != nRecords)
        fail(QStringLiteral("header counts %1 records, file has %2").arg(nRecords).arg(count));
    if (!eofSeen) fail(QStringLiteral("no EOF"));
    if (!clipStack.empty()) fail(QStringLiteral("unbalanced save/restore"));
    return s;
}
