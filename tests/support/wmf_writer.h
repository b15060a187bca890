#pragma once
// Writes small Windows metafiles for the tests: records one by one, then the file with the
// standard header and, for a placeable file, the placeable header in front. Coordinates are
// logical units; colours are 0x00BBGGRR as the files keep them.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tv::test {

class WmfWriter {
public:
    static constexpr quint32 kSrcCopy = 0x00CC0020;

    // A record of the given function with 16-bit fields and any bytes after them.
    WmfWriter& record(quint16 function, std::initializer_list<int> words, const QByteArray& tail = {})
    {
        QByteArray body;
        for (int w : words)
            put16(body, quint16(w));
        body += tail;
        if (body.size() % 2)
            body += '\0';
        QByteArray r;
        put32(r, quint32(3 + body.size() / 2));
        put16(r, function);
        m_records += r + body;
        m_maxWords = std::max(m_maxWords, quint32(3 + body.size() / 2));
        return *this;
    }

    WmfWriter& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    WmfWriter& windowExt(int w, int h) { return record(0x020C, {h, w}); }
    WmfWriter& mapMode(int mode) { return record(0x0103, {mode}); }
    WmfWriter& bkMode(int mode) { return record(0x0102, {mode}); }
    WmfWriter& textColor(quint32 color) { return record(0x0209, {int(color & 0xFFFF), int(color >> 16)}); }
    WmfWriter& textAlign(int align) { return record(0x012E, {align}); }
    // Objects take the lowest free slot of the object table, as the system gives them.
    WmfWriter& pen(int style, int width, quint32 color)
    {
        return record(0x02FA, {style, width, 0, int(color & 0xFFFF), int(color >> 16)});
    }
    WmfWriter& brush(int style, quint32 color, int hatch = 0)
    {
        return record(0x02FC, {style, int(color & 0xFFFF), int(color >> 16), hatch});
    }
    WmfWriter& font(int height, const QByteArray& face, int weight = 400)
    {
        QByteArray tail(8, '\0');  // italic, underline, strike-out, character set, ...
        tail += face.left(31);
        tail += '\0';
        return record(0x02FB, {height, 0, 0, 0, weight}, tail);
    }
    WmfWriter& select(int object) { return record(0x012D, {object}); }
    WmfWriter& deleteObject(int object) { return record(0x01F0, {object}); }
    WmfWriter& rectangle(QRect r) { return record(0x041B, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); }
    WmfWriter& ellipse(QRect r) { return record(0x0418, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); }
    WmfWriter& polygon(const std::vector<QPoint>& points) { return poly(0x0324, points); }
    WmfWriter& polyline(const std::vector<QPoint>& points) { return poly(0x0325, points); }
    // A pie of the ellipse in r from the radial through `start` counter-clockwise to `end`.
    WmfWriter& pie(QRect r, QPoint start, QPoint end) { return arcLike(0x081A, r, start, end); }
    WmfWriter& arc(QRect r, QPoint start, QPoint end) { return arcLike(0x0817, r, start, end); }
    WmfWriter& textOut(int x, int y, const QByteArray& text)
    {
        QByteArray tail = text;
        if (tail.size() % 2)
            tail += '\0';
        QByteArray xy;
        put16(xy, quint16(y));
        put16(xy, quint16(x));
        return record(0x0521, {int(text.size())}, tail + xy);
    }
    // The bitmap stretched into the rectangle, as a bottom-up 24-bit bitmap.
    WmfWriter& stretchDib(QRect target, const QImage& bitmap)
    {
        return record(0x0F43, {int(kSrcCopy & 0xFFFF), int(kSrcCopy >> 16), 0, bitmap.height(), bitmap.width(), 0, 0,
                               target.height(), target.width(), target.top(), target.left()},
                      dib(bitmap));
    }
    WmfWriter& dibStretchBlt(QRect target, const QImage& bitmap)
    {
        return record(0x0B41, {int(kSrcCopy & 0xFFFF), int(kSrcCopy >> 16), bitmap.height(), bitmap.width(), 0, 0,
                               target.height(), target.width(), target.top(), target.left()},
                      dib(bitmap));
    }
    // A region of `rectangles` rectangles, one to a scan, each one unit high and 100 wide at
    // the left edge, in rows 0 to 999 (over again past 1,000): a strip down the left tenth of
    // a picture 1000 units across.
    WmfWriter& region(int rectangles)
    {
        QByteArray scans;
        for (int i = 0; i < rectangles; ++i)
            for (int v : {2, i % 1000, i % 1000 + 1, 0, 100, 2})
                put16(scans, quint16(v));
        // nextInChain, objectType, objectCount, regionSize, scanCount, maxScan, bounds
        return record(0x06FF, {0, 6, 0, 0, 0, rectangles, 2, 0, 0, 1000, 1000}, scans);
    }
    WmfWriter& end() { return record(0x0000, {}); }

    // The records so far with the standard header in front.
    QByteArray standard() const
    {
        QByteArray h;
        put16(h, 1);       // in memory
        put16(h, 9);       // header words
        put16(h, 0x0300);  // version
        put32(h, quint32((18 + m_records.size()) / 2));
        put16(h, 16);  // objects
        put32(h, m_maxWords);
        put16(h, 0);
        return h + m_records;
    }
    // The same with a placeable header: bounding box and logical units per inch.
    QByteArray placeable(QRect box, int unitsPerInch) const
    {
        QByteArray h;
        put32(h, 0x9AC6CDD7);
        put16(h, 0);
        put16(h, quint16(box.left()));
        put16(h, quint16(box.top()));
        put16(h, quint16(box.left() + box.width()));
        put16(h, quint16(box.top() + box.height()));
        put16(h, quint16(unitsPerInch));
        put32(h, 0);
        quint16 sum = 0;
        for (int i = 0; i < 10; ++i)
            sum ^= qFromLittleEndian<quint16>(h.constData() + 2 * i);
        put16(h, sum);
        return h + standard();
    }

    // A bottom-up 24-bit bitmap with its info header.
    static QByteArray dib(const QImage& bitmap)
    {
        const QImage img = bitmap.convertToFormat(QImage::Format_RGB32);
        QByteArray d;
        put32(d, 40);
        put32(d, quint32(img.width()));
        put32(d, quint32(img.height()));
        put16(d, 1);
        put16(d, 24);
        for (int i = 0; i < 6; ++i)
            put32(d, 0);
        for (int y = img.height() - 1; y >= 0; --y) {
            QByteArray row;
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                row += char(qBlue(c));
                row += char(qGreen(c));
                row += char(qRed(c));
            }
            while (row.size() % 4)
                row += '\0';
            d += row;
        }
        return d;
    }

    static void put16(QByteArray& b, quint16 v)
    {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    static void put32(QByteArray& b, quint32 v)
    {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    }

private:
    WmfWriter& poly(quint16 function, const std::vector<QPoint>& points)
    {
        QByteArray tail;
        for (const QPoint& p : points) {
            put16(tail, quint16(p.x()));
            put16(tail, quint16(p.y()));
        }
        return record(function, {int(points.size())}, tail);
    }
    WmfWriter& arcLike(quint16 function, QRect r, QPoint start, QPoint end)
    {
        return record(function, {end.y(), end.x(), start.y(), start.x(), r.bottom() + 1, r.right() + 1, r.top(), r.left()});
    }

    QByteArray m_records;
    quint32 m_maxWords = 3;
};

// A region of `rectangles` rectangles (WmfWriter::region), made once and painted red
// `paints` times with the brush selected (PAINTREGION) or given (FILLREGION), in a placeable
// file of 1000 x 1000 units at 1000 to the inch.
inline QByteArray RegionPaintedManyTimes(int rectangles, int paints, bool brushGiven = false)
{
    WmfWriter w;
    w.region(rectangles);  // object 0
    w.brush(0, 0x0000FF);  // 1
    w.select(1);
    for (int i = 0; i < paints; ++i)
        brushGiven ? w.record(0x0228, {0, 1}) : w.record(0x012B, {0});
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// A large drawing: `lines` polylines of `points` points each (a seeded walk), in a placeable
// file of 10000 x 7000 units at 1000 to the inch.
inline QByteArray ManyPolylines(int lines, int points)
{
    WmfWriter w;
    w.pen(0, 8, 0x003366);
    w.select(0);
    quint32 seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    for (int i = 0; i < lines; ++i) {
        std::vector<QPoint> walk;
        walk.reserve(size_t(points));
        QPoint at(next(10000), next(7000));
        for (int k = 0; k < points; ++k) {
            at += QPoint(next(121) - 60, next(121) - 60);
            at = QPoint(std::clamp(at.x(), 0, 9999), std::clamp(at.y(), 0, 6999));
            walk.push_back(at);
        }
        w.polyline(walk);
    }
    return w.end().placeable(QRect(0, 0, 10000, 7000), 1000);
}

// `shapes` ellipses, each drawn under a clip rectangle of its own, in a placeable file of
// 1000 x 1000 units at 1000 to the inch.
inline QByteArray ShapesEachClipped(int shapes)
{
    WmfWriter w;
    w.brush(0, 0x00CC00);
    w.select(0);
    for (int i = 0; i < shapes; ++i) {
        const int x = (i * 37) % 900, y = (i * 53) % 900;
        w.record(0x001E, {});  // SAVEDC
        w.record(0x0416, {y + 80, x + 80, y + 10, x + 10});  // INTERSECTCLIPRECT
        w.ellipse(QRect(x, y, 100, 100));
        w.record(0x0127, {0xFFFF});  // RESTOREDC -1
    }
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// Writes bytes to a file and gives its path back.
inline QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

}  // namespace tv::test
