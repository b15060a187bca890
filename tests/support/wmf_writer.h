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

// A large drawing: `lines` polylines of `points` points each (a seeded walk) with a pen
// `width` units wide, in a placeable file of 10000 x 7000 units at 1000 to the inch.
inline QByteArray ManyPolylines(int lines, int points, int width = 8)
{
    WmfWriter w;
    w.pen(0, width, 0x003366);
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

// One pen and `lines` LINETO records from where the last one ended (a seeded walk), in a
// placeable file of 10000 x 7000 units at 1000 to the inch: ten bytes a line.
inline QByteArray ManyLines(int lines)
{
    WmfWriter w;
    w.pen(0, 8, 0x003366);
    w.select(0);
    w.record(0x0214, {3500, 5000});  // MOVETO
    quint32 seed = 4321;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    for (int i = 0; i < lines; ++i)
        w.record(0x0213, {next(7000), next(10000)});
    return w.end().placeable(QRect(0, 0, 10000, 7000), 1000);
}

// `count` bitmaps of one pixel each, each stretched over a square `side` units across (a
// cell of a grid, over again past its end), in a placeable file of 1000 x 1000 units at 1000
// to the inch.
inline QByteArray OnePixelBitmaps(int count, int side = 10)
{
    WmfWriter w;
    QImage pixel(1, 1, QImage::Format_RGB32);
    const int across = std::max(1, 1000 / side);
    for (int i = 0; i < count; ++i) {
        pixel.setPixel(0, 0, qRgb(i % 256, (i / 256) % 256, 128));
        w.stretchDib(QRect((i % across) * side, (i / across) % across * side, side, side), pixel);
    }
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// `count` fonts, each of a face name of its own, each made, chosen, written with once and
// let go, in a placeable file of 1000 x 1000 units at 1000 to the inch. With `damagedAfter`
// at 0 or more, a polygon whose points run past its record follows that many fonts. Files
// of another `series` name other faces.
inline QByteArray ManyFontNames(int count, int damagedAfter = -1, int series = 0)
{
    WmfWriter w;
    for (int i = 0; i < count; ++i) {
        if (i == damagedAfter)
            w.record(0x0324, {40, 0, 0, 10, 10});
        w.font(-40, "Face " + QByteArray::number(series) + "-" + QByteArray::number(i));
        w.select(0);
        w.textOut((i % 40) * 25, (i / 40) % 40 * 25, "A");
        w.deleteObject(0);
    }
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// One text of `letters` letters on one line, `height` units high, written by TEXTOUT or
// (`placed`) EXTTEXTOUT with an advance for each letter, in a placeable file of 1000 x 1000
// units at 1000 to the inch.
inline QByteArray LongText(int letters, bool placed = false, int height = 40)
{
    WmfWriter w;
    w.font(-height, "Arial");
    w.select(0);
    QByteArray text;
    for (int i = 0; i < letters; ++i)
        text += char('a' + i % 26);
    if (!placed)
        return w.textOut(10, 500, text).end().placeable(QRect(0, 0, 1000, 1000), 1000);
    QByteArray tail = text;
    if (tail.size() % 2)
        tail += '\0';
    for (int i = 0; i < letters; ++i)
        WmfWriter::put16(tail, 20);
    w.record(0x0A32, {500, 10, letters, 0}, tail);
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// `count` filled ellipses with outlines 5 units wide, each over the whole of a placeable file
// of 1000 x 1000 units at 1000 to the inch.
inline QByteArray ManyEllipses(int count)
{
    WmfWriter w;
    w.pen(0, 5, 0x000000);
    w.brush(0, 0x00CCEE);
    w.select(0).select(1);
    for (int i = 0; i < count; ++i)
        w.ellipse(QRect(0, 0, 1000, 1000));
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// One POLYPOLYGON record of `polygons` polygons of `points` points each (seeded walks), in a
// placeable file of 10000 x 7000 units at 1000 to the inch.
inline QByteArray PolyPolygon(int polygons, int points)
{
    WmfWriter w;
    w.pen(0, 8, 0x003366);
    w.brush(0, 0x00CCEE);
    w.select(0).select(1);
    quint32 seed = 777;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    QByteArray tail;
    for (int i = 0; i < polygons; ++i)
        WmfWriter::put16(tail, quint16(points));
    for (int i = 0; i < polygons; ++i) {
        QPoint at(next(10000), next(7000));
        for (int k = 0; k < points; ++k) {
            at += QPoint(next(121) - 60, next(121) - 60);
            at = QPoint(std::clamp(at.x(), 0, 9999), std::clamp(at.y(), 0, 6999));
            WmfWriter::put16(tail, quint16(at.x()));
            WmfWriter::put16(tail, quint16(at.y()));
        }
    }
    w.record(0x0538, {polygons}, tail);
    return w.end().placeable(QRect(0, 0, 10000, 7000), 1000);
}

// One bitmap of `width` x `height` pixels stretched over a placeable file of 1000 x 1000
// units at 1000 to the inch: bands of eight flat colours, or (`noisy`) a seeded noise of
// every colour, as a photograph has.
inline QByteArray OneBitmap(int width, int height, bool noisy = false)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    quint32 seed = 99;
    const QRgb bands[] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF, 0xFF00FFFF};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = noisy ? (0xFF000000 | (seed >> 8)) : bands[(x / 16 + y / 16) % 8];
        }
    }
    return WmfWriter().stretchDib(QRect(0, 0, 1000, 1000), bitmap).end().placeable(QRect(0, 0, 1000, 1000), 1000);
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
