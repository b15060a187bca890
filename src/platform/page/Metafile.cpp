#include "platform/page/Metafile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <QPen>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// libUEMF frames the file: the placeable and standard headers, and each record's size
// against the end of the file. Its getters read the fixed fields of records whose length it
// checks; the variable parts (points, text, bitmaps, palettes, regions) are read here
// through Record, which checks every read against the record's end.
#include <uwmf.h>

#include "lib/Win1252.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace wmfplay {

using namespace wmflimits;

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr double kPageUnitsPerInch = 72;
constexpr double kPixelsPerInch = 96;
// A pen of width 0 draws one pixel of the screen the file was made on.
constexpr double kOnePixel = kPageUnitsPerInch / kPixelsPerInch;
QString damaged(const QString& what) { return QStringLiteral("The file is damaged: %1").arg(what); }

// ---- Reading a record ----------------------------------------------------------------------

// One record: its six-byte head (size in words, function) and its fields. Every read is
// checked against the record's end; a read past it fails the record (ok() turns false) and
// gives 0, so a whole record may be read and ok() looked at once.
class Record {
public:
    Record(const char* data, qsizetype size) : m_data(data), m_size(size) {}
    const char* data() const { return m_data; }
    qsizetype size() const { return m_size; }
    quint16 function() const { return qFromLittleEndian<quint16>(m_data + 4); }
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at <= m_size && n <= m_size - at; }
    // The fields start after the head: field offsets count from there.
    qint16 i16(qsizetype at) { return read<qint16>(at); }
    quint16 u16(qsizetype at) { return read<quint16>(at); }
    quint32 u32(qsizetype at) { return read<quint32>(at); }
    quint8 u8(qsizetype at) { return read<quint8>(at); }
    // n bytes of fields from `at` on (empty and failed when the record is shorter).
    QByteArrayView bytes(qsizetype at, qsizetype n)
    {
        if (!has(6 + at, n)) {
            m_ok = false;
            return {};
        }
        return {m_data + 6 + at, n};
    }
    // Bytes of fields from `at` to the record's end.
    QByteArrayView rest(qsizetype at) { return at >= 0 && 6 + at <= m_size ? bytes(at, m_size - 6 - at) : bytes(at, 0); }
    qsizetype fieldBytes() const { return m_size - 6; }

private:
    template <class T>
    T read(qsizetype at)
    {
        if (!has(6 + at, qsizetype(sizeof(T)))) {
            m_ok = false;
            return 0;
        }
        return qFromLittleEndian<T>(m_data + 6 + at);
    }
    const char* m_data;
    qsizetype m_size;
    bool m_ok = true;
};

// ---- Drawing state ------------------------------------------------------------------------

// The drawing is played in the picture's own frame: page units from its top-left corner, y
// down, at the picture's natural size. Painting maps the frame onto the target.

struct PenObject {
    int style = 0;
    double width = 0;  // logical units across
    QColor color = Qt::black;
};

struct BrushObject {
    int style = 0;  // BS_SOLID 0, BS_NULL 1, BS_HATCHED 2, BS_PATTERN 3, BS_DIBPATTERN 5
    QColor color = Qt::white;
    int hatch = 0;
    QImage pattern;
};

struct FontObject {
    QString face;
    int height = 0;
    int width = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
};

// A palette's colours where its record holds them (flags, red, green, blue for each).
struct Palette {
    const char* entries = nullptr;
    int count = 0;
    // Entry `index`; black past the end.
    QColor at(quint32 index) const
    {
        if (!entries || index >= quint32(count))
            return Qt::black;
        const char* e = entries + 4 * qsizetype(index);
        return QColor(quint8(e[1]), quint8(e[2]), quint8(e[3]));
    }
};

// An object of the file's table. A region keeps where its record lies, and is read from
// there each time it is used.
struct Object {
    enum Kind { Empty, Pen, Brush, Font, Palette, Region, Other } kind = Empty;
    PenObject pen;
    BrushObject brush;
    FontObject font;
    wmfplay::Palette palette;
    const char* region = nullptr;
    qsizetype regionBytes = 0;
    int rectangles = 0;
    QRect regionBounds;  // logical units
};

struct State {
    QPointF windowOrg, windowExt;
    PenObject pen;
    BrushObject brush;
    FontObject font;
    Palette palette;
    QColor textColor = Qt::black, bkColor = Qt::white;
    int bkMode = 2;  // OPAQUE
    int textAlign = 0;
    int fillMode = 1;  // ALTERNATE
    int stretchMode = 1;  // BLACKONWHITE: bitmaps stretch pixel by pixel
    QPointF position;  // the current position, logical units
    std::shared_ptr<const QPainterPath> clip;  // frame units; nullptr: nothing clipped but the frame
};

QColor colorRef(quint32 ref, const Palette& palette)
{
    // A colour given as an index into the palette (high byte 1) takes the palette's entry.
    if ((ref >> 24) == 1)
        return palette.at(ref & 0xFFFF);
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

// ---- Bitmaps -------------------------------------------------------------------------------

// A device-independent bitmap (header, colour table, pixels): first its header, checked
// against its bytes, which says how many pixels it holds; then, once those are paid for, its
// pixels, decoded by the platform's bitmap reader. colorUsage 1 means a colour table of
// palette indices, which take the colours of the palette.
class Bitmap {
public:
    // False (with `error` set) when the header is damaged or of a kind the program does not
    // know.
    bool readHeader(QByteArrayView dib, int colorUsage, QString& error)
    {
        m_dib = dib;
        m_colorUsage = colorUsage;
        auto le32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(dib.data() + at); };
        auto le16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(dib.data() + at); };
        if (dib.size() < 12) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return false;
        }
        m_headerSize = le32(0);
        quint32 colorsUsed = 0;
        if (m_headerSize == 12) {
            m_core = true;
            m_width = le16(4);
            m_height = le16(6);
            m_bits = le16(10);
        } else if (m_headerSize >= 40 && m_headerSize <= 124 && dib.size() >= 40) {
            m_width = qint32(le32(4));
            m_height = qint32(le32(8));
            m_bits = le16(14);
            m_compression = int(le32(16));
            colorsUsed = le32(32);
        } else {
            error = damaged(QStringLiteral("a bitmap in it has a header the program does not know."));
            return false;
        }
        if (qsizetype(m_headerSize) > dib.size()) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return false;
        }
        m_bottomUp = m_height > 0;
        m_height = std::abs(m_height);
        if (m_width <= 0 || m_height <= 0) {
            error = damaged(QStringLiteral("a bitmap in it has no size."));
            return false;
        }
        const int bits = m_bits, compression = m_compression;
        const bool known = (compression == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32))
                           || (compression == 1 && bits == 8) || (compression == 2 && bits == 4)
                           || (compression == 3 && (bits == 16 || bits == 32));
        if (!known || (m_core && compression != 0) || (!m_bottomUp && compression != 0 && compression != 3)) {
            error = damaged(QStringLiteral("a bitmap in it is of a kind the program does not know."));
            return false;
        }
        // The colour table: the colours the pixels name, or (with more bits to a pixel) an
        // optional table that is skipped.
        if (bits <= 8) {
            m_colors = colorsUsed ? colorsUsed : (qint64(1) << bits);
            if (m_colors > (qint64(1) << bits)) {
                error = damaged(QStringLiteral("a bitmap in it has more colours than its pixels can name."));
                return false;
            }
        } else {
            m_skipped = colorsUsed;
        }
        // Bit masks follow a plain 40-byte header of a bit-field bitmap.
        m_masks = compression == 3 && m_headerSize == 40 ? 12 : 0;
        const qint64 entry = colorUsage == 1 ? 2 : (m_core ? 3 : 4);
        m_pixelsAt = qint64(m_headerSize) + m_masks + (m_colors + m_skipped) * entry;
        return true;
    }
    // False (with `error` set) when the bitmap holds fewer bytes than its header says.
    bool holdsItsPixels(QString& error) const
    {
        const qint64 stride = ((m_width * m_bits + 31) / 32) * 4;
        if (m_pixelsAt > m_dib.size() || (!compressed() && stride * m_height > m_dib.size() - m_pixelsAt)) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return false;
        }
        return true;
    }

    qint64 width() const { return m_width; }
    qint64 height() const { return m_height; }
    qint64 pixels() const { return m_width * m_height; }
    // Run-length or bit-field pixels, which only decoding shows sound.
    bool compressed() const { return m_compression != 0; }
    // Whether StretchDIBits counts its source rows from the last row.
    bool bottomUp() const { return m_bottomUp; }

    // The pixels; a null image with `error` set when they are damaged.
    QImage decode(const Palette& palette, QString& error) const
    {
        const QByteArrayView dib = m_dib;
        const qint64 entry = m_colorUsage == 1 ? 2 : (m_core ? 3 : 4);
        const qint64 pixelsAt = m_pixelsAt;
        const bool plain = !compressed();
        const qint64 stride = ((m_width * m_bits + 31) / 32) * 4;
        const qint64 available = dib.size() - pixelsAt;

        // A bitmap file for the platform's reader: the file header, the info header (a core
        // header grows to a plain one), masks, a colour table of RGB quads, the pixels.
        QByteArray bmp;
        const qint64 pixelBytes = plain ? stride * m_height : available;
        const qint64 infoBytes = m_core ? 40 : qint64(m_headerSize);
        const qint64 offBits = 14 + infoBytes + m_masks + m_colors * 4;
        bmp.reserve(qsizetype(offBits + pixelBytes));
        auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); bmp.append(b, 2); };
        auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); bmp.append(b, 4); };
        bmp.append("BM", 2);
        put32(quint32(offBits + pixelBytes));
        put32(0);
        put32(quint32(offBits));
        if (m_core) {
            put32(40);
            put32(quint32(m_width));
            put32(quint32(m_height));
            put16(1);
            put16(quint16(m_bits));
            for (int i = 0; i < 6; ++i)
                put32(0);
        } else {
            bmp.append(dib.data(), qsizetype(m_headerSize));
            // The colours-used field says how large the table is that follows.
            qToLittleEndian(quint32(m_colors), bmp.data() + 14 + 32);
        }
        bmp.append(dib.data() + m_headerSize, qsizetype(m_masks));
        const char* table = dib.data() + m_headerSize + m_masks;
        for (qint64 i = 0; i < m_colors; ++i) {
            QColor c;
            if (m_colorUsage == 1) {
                c = palette.at(qFromLittleEndian<quint16>(table + 2 * i));
            } else {
                const char* q = table + entry * i;
                c = QColor(quint8(q[2]), quint8(q[1]), quint8(q[0]));
            }
            bmp.append(char(c.blue()));
            bmp.append(char(c.green()));
            bmp.append(char(c.red()));
            bmp.append(char(0));
        }
        bmp.append(dib.data() + pixelsAt, qsizetype(pixelBytes));
        QImage image = QImage::fromData(bmp, "BMP");
        if (image.isNull() || image.width() != m_width || image.height() != m_height) {
            error = damaged(QStringLiteral("a bitmap in it cannot be decoded."));
            return {};
        }
        return image;
    }

private:
    QByteArrayView m_dib;
    int m_colorUsage = 0;
    qint64 m_pixelsAt = 0;
    quint32 m_headerSize = 0;
    qint64 m_width = 0, m_height = 0;
    int m_bits = 0, m_compression = 0;
    bool m_core = false, m_bottomUp = true;
    qint64 m_colors = 0, m_skipped = 0, m_masks = 0;
};

// ---- Lines and costs -----------------------------------------------------------------------

// How far the transform stretches a length at most (its largest singular value).
double largestStretch(const QTransform& t)
{
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double sum = a * a + b * b + c * c + d * d, det = a * d - b * c;
    return std::sqrt(std::max(0.0, (sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2));
}

QPen hairlinePen(const QPen& pen, const QTransform& toDevice)
{
    // A line at most a device pixel across, drawn to its width, would be outlined and filled
    // (many times slower, and with no more ink to show for it); as a hairline it is drawn
    // pixel by pixel at any scale, turn or stretch, dashed or not. It is a whole device pixel
    // wide: a thinner one would cover a share of each pixel and show as a faint tint of its
    // colour, or not at all.
    if (pen.style() == Qt::NoPen || pen.isCosmetic())
        return pen;
    const double across = pen.widthF() * largestStretch(toDevice);
    if (!(across <= 1))
        return pen;
    QPen thin = pen;
    thin.setCosmetic(true);
    thin.setWidthF(1);
    return thin;
}

// What the header gives a picture before its records are played.
struct Frame {
    QSizeF size;  // page units
    QPointF windowOrg, windowExt;
};

// What a file costs to draw, counted as its records are played (see wmflimits).
class Costs {
public:
    explicit Costs(QSizeF frame)
    {
        const double perUnit = std::min(kShownWidth / frame.width(), kShownHeight / frame.height());
        m_perUnit = std::isfinite(perUnit) ? perUnit : 0;
        m_frame = QRectF(QPointF(0, 0), frame);
    }
    // False once the drawing costs more than the limit.
    bool spend(qint64 steps)
    {
        m_spent += steps;
        return m_spent <= kDrawingSteps;
    }
    // A font the first time it is asked for.
    bool spendFont(const FontObject& f)
    {
        if (!m_fonts.insert({f.face.toCaseFolded(), f.weight, f.italic}).second)
            return true;
        return spend(kFontCost);
    }
    // The pixels of an area of the frame where the picture is shown largest, in steps.
    qint64 shownSteps(const QRectF& area) const
    {
        const QRectF covered = area.normalized().intersected(m_frame);
        if (covered.isEmpty())
            return 0;
        return qint64(covered.width() * covered.height() * m_perUnit * m_perUnit) / kShownPixelsPerStep;
    }
    // A length of the frame in pixels where the picture is shown largest.
    double shown(double length) const { return length * m_perUnit; }

private:
    qint64 m_spent = 0;
    double m_perUnit = 0;
    QRectF m_frame;
    // The fonts asked for so far: a file is refused long before this holds many.
    std::set<std::tuple<QString, int, bool>> m_fonts;
};

// ---- The player ----------------------------------------------------------------------------

// Plays the records of a checked file, keeping the drawing state as the system that writes
// metafiles keeps it. The window (origin and extent) is mapped onto the frame; the records
// that set the viewport are left alone, the frame being the viewport. Each kind of record has
// its handler (the table kRecordKinds below).
//
// Played without a painter, it checks the records and counts what they cost; with one, it
// paints them as they come, the frame mapped onto the target rectangle. Both ways run the
// same handlers, so a file that passes the check plays the same way when painted.
class Player {
public:
    Player(const Frame& frame, QPainter* painter = nullptr, const QRectF& target = QRectF())
        : m_frame(frame.size), m_costs(frame.size), m_p(painter)
    {
        m_state.windowOrg = frame.windowOrg;
        m_state.windowExt = frame.windowExt;
        if (m_p) {
            // The frame onto the target, clipped to the frame; the file's own clips inside that.
            // Bitmaps and the patterns of brushes go into a PDF as their pixels are, with no
            // lossy compression to blur their flat colours.
            m_p->save();
            m_p->setRenderHint(QPainter::LosslessImageRendering, true);
            m_p->translate(target.topLeft());
            m_p->scale(target.width() / m_frame.width(), target.height() / m_frame.height());
            m_p->setClipRect(QRectF(QPointF(0, 0), m_frame), Qt::IntersectClip);
            m_p->save();
        }
    }
    ~Player()
    {
        if (m_p) {
            m_p->restore();
            m_p->restore();
        }
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays one record; false (with the reason) when it is damaged or too much to draw.
    bool play(Record& r, QString& error);

    // The handlers, one to a kind of record. A handler that finds the record damaged or the
    // picture too much says why through refuse().
    void setBkColor(Record& r);
    void setTextColor(Record& r);
    void setBkMode(Record& r) { m_state.bkMode = r.u16(0); }
    void setPolyFillMode(Record& r) { m_state.fillMode = r.u16(0); }
    void setStretchMode(Record& r) { m_state.stretchMode = r.u16(0); }
    void setTextAlign(Record& r) { m_state.textAlign = r.u16(0); }
    void setWindowOrg(Record& r);
    void setWindowExt(Record& r);
    void offsetWindowOrg(Record& r);
    void scaleWindowExt(Record& r);
    void saveState(Record& r);
    void restoreState(Record& r);
    void moveTo(Record& r);
    void lineTo(Record& r);
    void rectangle(Record& r);
    void ellipse(Record& r);
    void roundRect(Record& r);
    void arc(Record& r) { arcShape(r, 0); }
    void pie(Record& r) { arcShape(r, 1); }
    void chord(Record& r) { arcShape(r, 2); }
    void setPixel(Record& r);
    void polygon(Record& r) { poly(r, true); }
    void polyline(Record& r) { poly(r, false); }
    void polyPolygon(Record& r);
    void textOut(Record& r);
    void extTextOut(Record& r);
    void createPen(Record& r);
    void createBrush(Record& r);
    void createDibPatternBrush(Record& r);
    void createPatternBrush(Record& r);
    void createFont(Record& r);
    void createPalette(Record& r);
    void createRegion(Record& r);
    void createPlaceholder(Record& r);
    void selectObject(Record& r);
    void selectPalette(Record& r);
    void deleteObject(Record& r);
    void selectClipRegion(Record& r);
    void intersectClipRect(Record& r) { clipRect(r, false); }
    void excludeClipRect(Record& r) { clipRect(r, true); }
    void fillRegion(Record& r) { paintRegion(r, true); }
    void paintRegion(Record& r) { paintRegion(r, false); }
    void patBlt(Record& r);
    void stretchDib(Record& r);
    void dibStretchBlt(Record& r) { dibBlt(r, true); }
    void dibBitBlt(Record& r) { dibBlt(r, false); }
    void setDibToDev(Record& r);

private:
    // Logical units to the frame.
    bool mapped() const { return m_state.windowExt.x() != 0 && m_state.windowExt.y() != 0; }
    double sx() const { return mapped() ? m_frame.width() / m_state.windowExt.x() : 0; }
    double sy() const { return mapped() ? m_frame.height() / m_state.windowExt.y() : 0; }
    QPointF map(double x, double y) const
    {
        return {(x - m_state.windowOrg.x()) * sx(), (y - m_state.windowOrg.y()) * sy()};
    }
    QRectF mapRect(double l, double t, double r, double b) const { return QRectF(map(l, t), map(r, b)).normalized(); }
    QTransform mapping() const
    {
        return QTransform(sx(), 0, 0, sy(), -m_state.windowOrg.x() * sx(), -m_state.windowOrg.y() * sy());
    }
    // A window of no size maps nothing: the picture it gives has no size.
    void windowSizeChanged()
    {
        if (!mapped())
            refuse(QStringLiteral("The picture in it has no size."));
    }

    // Counts drawing steps against their limit; past it the file is refused. The check
    // counts them; a painter plays a file that passed it.
    void spend(qint64 steps)
    {
        if (!m_p && !m_costs.spend(steps))
            tooMuch();
    }
    void spendFont(const FontObject& font)
    {
        if (!m_p && !m_costs.spendFont(font))
            tooMuch();
    }
    void spendShape(const QRectF& bounds, qint64 elements, bool filled, const QPen& pen);
    void tooMuch() { refuse(QStringLiteral("The picture has more detail than the program draws.")); }
    void refuse(const QString& reason)
    {
        if (m_refusal.isEmpty())
            m_refusal = reason;
    }
    // Whether to paint: there is a painter and nothing refused.
    bool painting() const { return m_p && m_refusal.isEmpty(); }
    // Puts the clip of the state on the painter, when it is not there already.
    void useClip();

    QPen pen() const;
    QBrush brush() const;
    QPen strokePen(const QRectF& bounds) const;
    void fillAndStroke(QPainterPath path, bool fill, bool stroke = true);
    void drawShape(QPainterPath path, bool fill, bool stroke, const QRectF& bounds, qint64 elements);
    void drawPoints(const QPolygonF& points, bool closed, const QRectF& bounds, qint64 count);
    // Paints a shape with `draw` in the brush and the pen (a hairline where it is a device
    // pixel across or less).
    template <class Draw>
    void paintWith(const QPen& pen, const QBrush& brush, Draw draw);
    void fillRect(const QRectF& rect, const QBrush& brush);
    void patternFill(const QRectF& rect, quint32 rop);
    int freeSlot();
    Object* newObject(Object::Kind kind);
    bool readPoints(Record& r, qsizetype at, int count, QPolygonF& points, QRectF& bounds);
    void poly(Record& r, bool closed);
    void arcShape(Record& r, int kind);
    void text(const QString& text, double x, double y, const std::vector<double>& advances, const QRectF& opaque);
    // Reads a bitmap's header and charges for it (its pixels, and `shownSteps` for those it
    // covers); false when the file is refused.
    bool takeBitmap(Bitmap& bits, QByteArrayView dib, int usage, qint64 shownSteps);
    void bitmap(QByteArrayView dib, int usage, quint32 rop, QRectF target, QRect source, bool dibOrigin);
    void dibBlt(Record& r, bool stretch);
    void clipTo(const QPainterPath& area, bool exclude);
    void clipRect(Record& r, bool exclude);
    void paintRegion(Record& r, bool withBrush);
    int regionRectangles(Record& r, QRect& bounds);
    QPainterPath regionPath(const Object& region) const;
    void clipToRegion(const Object& region);
    QString decodeText(QByteArrayView bytes) const;

    QSizeF m_frame;
    Costs m_costs;
    QPainter* m_p;
    const QPainterPath* m_clipUsed = nullptr;  // the clip on the painter
    State m_state;
    std::vector<State> m_saved;
    std::vector<Object> m_objects;
    std::set<int> m_free;  // places emptied again
    qint64 m_pixelsLeft = kBitmapPixels;
    QString m_refusal;  // why the file is refused: damaged, or too much to draw
};

void Player::useClip()
{
    if (m_state.clip.get() == m_clipUsed)
        return;
    m_p->restore();
    m_p->save();
    if (m_state.clip)
        m_p->setClipPath(*m_state.clip, Qt::IntersectClip);
    m_clipUsed = m_state.clip.get();
}

QPen Player::pen() const
{
    const PenObject& p = m_state.pen;
    const int style = p.style & 0x0F;
    if (style == 5)  // PS_NULL
        return Qt::NoPen;
    const double width = p.width > 0 ? p.width * std::abs(sx()) : kOnePixel;
    QPen pen(p.color, width);
    // Only hairline pens are dashed; wider ones draw solid.
    if (width <= kOnePixel * 1.5) {
        switch (style) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2:
        case 8: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    switch (p.style & 0x0F00) {
    case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (p.style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

QBrush Player::brush() const
{
    const BrushObject& b = m_state.brush;
    switch (b.style) {
    case 0: return QBrush(b.color);
    case 2: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(b.color, b.hatch >= 0 && b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
    }
    case 3:
    case 5:
    case 6:
        if (!b.pattern.isNull())
            return QBrush(b.pattern);
        return QBrush(Qt::gray);
    default: return Qt::NoBrush;
    }
}

QPen Player::strokePen(const QRectF& bounds) const
{
    QPen p = pen();
    // A dashed line reaching far past the frame is drawn solid: its dashes, too many to
    // count, would be clipped away but for the part inside.
    const double reach = 16 * (m_frame.width() + m_frame.height());
    if (p.style() != Qt::SolidLine && p.style() != Qt::NoPen && bounds.width() + bounds.height() > reach)
        p.setStyle(Qt::SolidLine);
    return p;
}

void Player::spendShape(const QRectF& bounds, qint64 elements, bool filled, const QPen& pen)
{
    if (m_p)
        return;
    qint64 steps = kShapeCost + elements;
    if (filled)
        steps += elements + m_costs.shownSteps(bounds);
    if (pen.style() != Qt::NoPen) {
        const double across = m_costs.shown(pen.widthF());
        if (across > 1) {
            const double half = pen.widthF() / 2;
            steps += elements * qint64(std::ceil(std::min(across, 1e6))) + m_costs.shownSteps(bounds.adjusted(-half, -half, half, half));
        }
    }
    spend(steps);
}

void Player::fillAndStroke(QPainterPath path, bool fill, bool stroke)
{
    const QRectF bounds = path.controlPointRect();
    const qint64 elements = path.elementCount();
    drawShape(std::move(path), fill, stroke, bounds, elements);
}

void Player::drawShape(QPainterPath path, bool fill, bool stroke, const QRectF& bounds, qint64 elements)
{
    const QPen pen = stroke ? strokePen(bounds) : QPen(Qt::NoPen);
    const QBrush fillBrush = fill ? brush() : QBrush(Qt::NoBrush);
    if (pen.style() == Qt::NoPen && fillBrush.style() == Qt::NoBrush)
        return;
    spendShape(bounds, elements, fillBrush.style() != Qt::NoBrush, pen);
    if (!painting())
        return;
    useClip();
    path.setFillRule(m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    // A hatched brush on an opaque background: that colour under the hatching.
    if (fill && m_state.brush.style == 2 && m_state.bkMode == 2)
        m_p->fillPath(path, m_state.bkColor);
    paintWith(pen, fillBrush, [&] { m_p->drawPath(path); });
}

template <class Draw>
void Player::paintWith(const QPen& pen, const QBrush& brush, Draw draw)
{
    const QPen stroke = hairlinePen(pen, m_p->deviceTransform());
    const bool pixels = m_p->paintEngine() && m_p->paintEngine()->type() == QPaintEngine::Raster;
    if (!stroke.isCosmetic() || !pixels || !m_p->testRenderHint(QPainter::Antialiasing)) {
        m_p->setPen(stroke);
        m_p->setBrush(brush);
        draw();
        return;
    }
    // A hairline drawn smoothed into pixels would share its colour out between the pixels on
    // either side of it, a faint tint on each: it is drawn after the fill, on whole pixels.
    // (Paper and PDF take it as a line of the device's thinnest, in its colour.)
    if (brush.style() != Qt::NoBrush) {
        m_p->setPen(Qt::NoPen);
        m_p->setBrush(brush);
        draw();
    }
    m_p->setRenderHint(QPainter::Antialiasing, false);
    m_p->setPen(stroke);
    m_p->setBrush(Qt::NoBrush);
    draw();
    m_p->setRenderHint(QPainter::Antialiasing, true);
}

void Player::drawPoints(const QPolygonF& points, bool closed, const QRectF& bounds, qint64 count)
{
    // Lines and polygons go to the painter as they are: a path of their points would take
    // as many elements again. The check has only their bounds and count, a painter the points.
    const QPen pen = strokePen(m_p ? points.boundingRect() : bounds);
    const QBrush fillBrush = closed ? brush() : QBrush(Qt::NoBrush);
    if (pen.style() == Qt::NoPen && fillBrush.style() == Qt::NoBrush)
        return;
    spendShape(bounds, count, fillBrush.style() != Qt::NoBrush, pen);
    if (!painting())
        return;
    useClip();
    const Qt::FillRule rule = m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill;
    if (closed && m_state.brush.style == 2 && m_state.bkMode == 2) {
        m_p->setPen(Qt::NoPen);
        m_p->setBrush(m_state.bkColor);
        m_p->drawPolygon(points, rule);
    }
    paintWith(pen, fillBrush, [&] {
        if (closed)
            m_p->drawPolygon(points, rule);
        else
            m_p->drawPolyline(points);
    });
}

void Player::patternFill(const QRectF& rect, quint32 rop)
{
    // The raster operations that need no bitmap and leave nothing of the page under them;
    // the others (inverting what is there) are left out.
    if (rop == U_PATCOPY)
        fillRect(rect, brush());
    else if (rop == U_BLACKNESS)
        fillRect(rect, QBrush(Qt::black));
    else if (rop == U_WHITENESS)
        fillRect(rect, QBrush(Qt::white));
}

void Player::fillRect(const QRectF& rect, const QBrush& brush)
{
    spendShape(rect, 4, true, Qt::NoPen);
    if (!painting() || brush.style() == Qt::NoBrush)
        return;
    useClip();
    m_p->fillRect(rect, brush);
}

int Player::freeSlot()
{
    // The lowest free place, as the system gives it. Some writers count their objects short:
    // the table then grows as the system's would.
    if (!m_free.empty()) {
        const int slot = *m_free.begin();
        m_free.erase(m_free.begin());
        return slot;
    }
    if (m_objects.size() >= size_t(kObjects))
        return -1;
    m_objects.emplace_back();
    return int(m_objects.size()) - 1;
}

Object* Player::newObject(Object::Kind kind)
{
    const int slot = freeSlot();
    if (slot < 0)
        return nullptr;
    Object& o = m_objects[size_t(slot)];
    o = Object{};
    o.kind = kind;
    return &o;
}

bool Player::readPoints(Record& r, qsizetype at, int count, QPolygonF& points, QRectF& bounds)
{
    if (count < 0 || !r.has(6 + at, qsizetype(count) * 4))
        return false;
    if (count == 0 || !mapped())
        return true;
    if (!m_p) {
        // The check needs only where they reach, to know what they cover.
        int left = r.i16(at), right = left, top = r.i16(at + 2), bottom = top;
        for (int i = 1; i < count; ++i) {
            const int x = r.i16(at + 4 * i), y = r.i16(at + 4 * i + 2);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        bounds |= mapRect(left, top, right, bottom);
        return r.ok();
    }
    points.reserve(points.size() + count);
    for (int i = 0; i < count; ++i)
        points << map(r.i16(at + 4 * i), r.i16(at + 4 * i + 2));
    return r.ok();
}

QString Player::decodeText(QByteArrayView bytes) const
{
    // Text bytes are of the font's character set; Western text, by far the most common in
    // clip art, reads as Windows-1252.
    QString text = win1252::decode(bytes);
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

// The angle on the ellipse `box` (Qt's measure: degrees counter-clockwise from three o'clock,
// y down) of the point where the ray from its centre through p meets it.
double ellipseAngle(const QRectF& box, QPointF p)
{
    const double rx = box.width() / 2, ry = box.height() / 2;
    const QPointF d = p - box.center();
    if (rx <= 0 || ry <= 0)
        return 0;
    return std::atan2(-d.y() / ry, d.x() / rx) * 180 / std::numbers::pi;
}

// Arc (0), pie (1) and chord (2): the part of the ellipse from the start radial counter-
// clockwise (as seen) to the end radial.
void Player::arcShape(Record& r, int kind)
{
    U_POINT16 start{}, end{};
    U_RECT16 box{};
    const int got = kind == 0 ? U_WMRARC_get(r.data(), &start, &end, &box)
                    : kind == 1 ? U_WMRPIE_get(r.data(), &start, &end, &box)
                                : U_WMRCHORD_get(r.data(), &start, &end, &box);
    if (!got || !mapped())
        return;
    const QRectF rect = mapRect(box.left, box.top, box.right, box.bottom);
    const double a0 = ellipseAngle(rect, map(start.x, start.y));
    const double a1 = ellipseAngle(rect, map(end.x, end.y));
    double sweep = std::fmod(a1 - a0 + 720, 360);
    if (sweep == 0)
        sweep = 360;
    QPainterPath path;
    if (kind == 1) {
        path.moveTo(rect.center());
        path.arcTo(rect, a0, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(rect, a0);
        path.arcTo(rect, a0, sweep);
        if (kind == 2)
            path.closeSubpath();
    }
    fillAndStroke(std::move(path), kind != 0);
}

// Text is painted as the outlines of its letters, set in a font of kTextReference pixels with
// the reference point at 0, 0, and scaled, turned and moved onto the frame. The outlines are
// vectors on paper and need none of the platform's small-glyph rendering, which fails on
// letters stretched far more one way than the other.
constexpr int kTextReference = 256;
// Letters are outlined and painted this many at a time, so a long text takes little memory.
constexpr int kLettersAtOnce = 256;

void Player::text(const QString& s, double x, double y, const std::vector<double>& advances, const QRectF& opaque)
{
    if (!mapped())
        return;
    if (opaque.isValid())
        fillRect(opaque, QBrush(m_state.bkColor));
    if (s.isEmpty())
        return;
    const FontObject& f = m_state.font;
    // Each letter, and the pixels of its em square; and the font, the first time.
    const double emHeight = f.height ? std::abs(f.height) * std::abs(sy()) : 12;
    spend(qint64(s.size()) * (kLetterCost + m_costs.shownSteps(QRectF(0, 0, emHeight, emHeight))));
    spendFont(f);
    if (!painting())
        return;
    QFont font(f.face.isEmpty() ? QStringLiteral("Arial") : f.face);
    font.setWeight(QFont::Weight(std::clamp(f.weight ? f.weight : 400, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    font.setKerning(false);
    font.setPixelSize(kTextReference);
    const QFontMetricsF fm(font);
    // A negative height is the letters' own (the em), a positive one the whole cell's; 0 asks
    // for the system's default font, about twelve points on the screen.
    const double height = f.height ? std::abs(f.height) * std::abs(sy()) : 12;
    const double em = f.height > 0 ? height * kTextReference / std::max(1.0, fm.ascent() + fm.descent()) : height;
    const double scaleY = em / kTextReference;
    double scaleX = scaleY;
    if (f.width > 0) {
        // The width the file asks for against the font's own average letter width.
        const double natural = fm.averageCharWidth() * scaleY;
        if (natural > 0)
            scaleX = scaleY * std::clamp(f.width * std::abs(sx()) / natural, 0.05, 20.0);
    }
    if (!(scaleX > 0) || !(scaleY > 0) || !std::isfinite(scaleX) || !std::isfinite(scaleY))
        return;

    // The letters at the file's places when it gives them, else at the font's own advances.
    const bool placed = advances.size() >= size_t(s.size());
    double width = 0;
    if (placed) {
        for (qsizetype i = 0; i < s.size(); ++i)
            width += advances[size_t(i)];
        width /= scaleX;
    } else {
        width = fm.horizontalAdvance(s);
    }
    const int align = m_state.textAlign;
    const double left = (align & 6) == 6 ? -width / 2 : (align & 6) == 2 ? -width : 0;
    const double baseline = (align & 24) == 24 ? 0 : (align & 24) == 8 ? -fm.descent() : fm.ascent();

    useClip();
    m_p->save();
    m_p->translate(map(x, y));
    m_p->rotate(-f.escapement / 10.0);
    m_p->scale(scaleX, scaleY);
    if (m_state.bkMode == 2)
        m_p->fillRect(QRectF(left, baseline - fm.ascent(), width, fm.ascent() + fm.descent()), m_state.bkColor);
    double at = left;
    for (qsizetype from = 0; from < s.size(); from += kLettersAtOnce) {
        const qsizetype n = std::min<qsizetype>(kLettersAtOnce, s.size() - from);
        QPainterPath letters;
        if (placed) {
            for (qsizetype i = from; i < from + n; ++i) {
                letters.addText(at, baseline, font, QString(s[i]));
                at += advances[size_t(i)] / scaleX;
            }
        } else {
            // Set whole, as the font sets it, then painted a piece at a time.
            const QString piece = s.mid(from, n);
            letters.addText(at, baseline, font, piece);
            at += fm.horizontalAdvance(piece);
        }
        m_p->fillPath(letters, m_state.textColor);
    }
    m_p->restore();
}

void Player::clipTo(const QPainterPath& area, bool exclude)
{
    QPainterPath frame;
    frame.addRect(QRectF(QPointF(0, 0), m_frame));
    const QPainterPath current = m_state.clip ? *m_state.clip : frame;
    if (current.elementCount() + area.elementCount() > kClipPoints) {
        refuse(QStringLiteral("The picture clips its drawing more finely than the program follows."));
        return;
    }
    auto clip = std::make_shared<const QPainterPath>(exclude ? current.subtracted(area) : current.intersected(area));
    // Every shape drawn under a clip of its own is clipped again when painted.
    spend(kClipCost + clip->elementCount());
    m_state.clip = std::move(clip);
}

int Player::regionRectangles(Record& r, QRect& bounds)
{
    // nextInChain, objectType, objectCount (4), regionSize, scanCount, maxScan, bounds (8),
    // then the scans: count, top, bottom, count / 2 pairs of left and right, count again.
    const int scans = r.i16(10);
    qsizetype at = 22;
    int rectangles = 0;
    for (int i = 0; i < scans && r.ok(); ++i) {
        const int count = r.u16(at);
        if (count % 2 || !r.has(6 + at + 6, qsizetype(count) * 2 + 2)) {
            r.fail();
            break;
        }
        rectangles += count / 2;
        if (rectangles > kRegionRectangles) {
            refuse(QStringLiteral("A region in the picture has more parts than the program draws."));
            break;
        }
        const int top = r.i16(at + 2), bottom = r.i16(at + 4);
        for (int k = 0; k < count; k += 2)
            bounds |= QRect(QPoint(r.i16(at + 6 + 2 * k), top), QPoint(r.i16(at + 8 + 2 * k), bottom)).normalized();
        at += 6 + qsizetype(count) * 2 + 2;
    }
    return rectangles;
}

QPainterPath Player::regionPath(const Object& o) const
{
    // Read again from its record, which regionRectangles checked, and mapped with the window
    // of the moment.
    Record r(o.region, o.regionBytes);
    QPainterPath region;
    const int scans = r.i16(10);
    qsizetype at = 22;
    for (int i = 0; i < scans && r.ok(); ++i) {
        const int count = r.u16(at);
        const int top = r.i16(at + 2), bottom = r.i16(at + 4);
        for (int k = 0; k < count; k += 2)
            region.addRect(mapRect(r.i16(at + 6 + 2 * k), top, r.i16(at + 8 + 2 * k), bottom));
        at += 6 + qsizetype(count) * 2 + 2;
    }
    region.setFillRule(Qt::WindingFill);
    return region;
}

void Player::clipToRegion(const Object& region)
{
    // Five points to a rectangle: a region of more than an outline may hold is refused
    // before it is read.
    if (qint64(region.rectangles) * 5 > kClipPoints) {
        refuse(QStringLiteral("The picture clips its drawing more finely than the program follows."));
        return;
    }
    clipTo(regionPath(region), false);
}

bool Player::takeBitmap(Bitmap& bits, QByteArrayView dib, int usage, qint64 shownSteps)
{
    QString error;
    if (!bits.readHeader(dib, usage, error)) {
        refuse(error);
        return false;
    }
    if (bits.pixels() > m_pixelsLeft) {
        refuse(QStringLiteral("The bitmaps in it hold more than the program reads (%1 million pixels).")
                   .arg(kBitmapPixels / 1000000));
        return false;
    }
    if (!bits.holdsItsPixels(error)) {
        refuse(error);
        return false;
    }
    m_pixelsLeft -= bits.pixels();
    spend(kBitmapCost + bits.pixels() / kBitmapPixelsPerStep + shownSteps);
    return m_refusal.isEmpty();
}

void Player::bitmap(QByteArrayView dib, int usage, quint32 rop, QRectF target, QRect source, bool dibOrigin)
{
    Bitmap bits;
    if (!takeBitmap(bits, dib, usage, m_costs.shownSteps(target)))
        return;
    // The check decodes what may be damaged past its header: a compressed bitmap. The pixels
    // of a plain one are all there once its header and sizes hold.
    if (!painting() && !bits.compressed())
        return;
    QString error;
    QImage image = bits.decode(m_state.palette, error);
    if (image.isNull()) {
        refuse(error);
        return;
    }
    if (!mapped() || target.width() == 0 || target.height() == 0)
        return;
    // StretchDIBits counts the source rows of a bottom-up bitmap from its last row.
    QRect src = source;
    if (src.width() == 0 || src.height() == 0)
        src = image.rect();
    if (dibOrigin && bits.bottomUp())
        src.moveTop(image.height() - src.top() - src.height());
    src = src.normalized().intersected(image.rect());
    if (src.isEmpty() || !painting())
        return;
    image = image.copy(src);
    // A target drawn right to left or bottom to top mirrors the bitmap.
    const bool flipX = target.width() < 0, flipY = target.height() < 0;
    if (flipX || flipY)
        image = image.mirrored(flipX, flipY);
    target = target.normalized();
    switch (rop) {
    case U_SRCAND:
        // Anded onto the page: white leaves the page as it is.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                    line[x] = 0;
        }
        break;
    case U_SRCPAINT:
    case U_SRCINVERT:
        // Or-ed onto the page: black leaves the page as it is.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0)
                    line[x] = 0;
        }
        break;
    case U_NOTSRCCOPY:
        image.invertPixels();
        break;
    case 0x00AA0029:  // the page left as it is
        return;
    default:
        break;
    }
    useClip();
    m_p->save();
    // Stretched smoothly in the file's halftone mode, else pixel by pixel.
    m_p->setRenderHint(QPainter::SmoothPixmapTransform, m_state.stretchMode == 4);
    m_p->drawImage(target, image);
    m_p->restore();
}

// ---- The handlers --------------------------------------------------------------------------

void Player::setBkColor(Record& r)
{
    U_COLORREF c{};
    U_WMRSETBKCOLOR_get(r.data(), &c);
    m_state.bkColor = QColor(c.Red, c.Green, c.Blue);
}

void Player::setTextColor(Record& r)
{
    U_COLORREF c{};
    U_WMRSETTEXTCOLOR_get(r.data(), &c);
    m_state.textColor = QColor(c.Red, c.Green, c.Blue);
}

void Player::setWindowOrg(Record& r)
{
    U_POINT16 p{};
    U_WMRSETWINDOWORG_get(r.data(), &p);
    m_state.windowOrg = QPointF(p.x, p.y);
}

void Player::setWindowExt(Record& r)
{
    U_POINT16 p{};
    U_WMRSETWINDOWEXT_get(r.data(), &p);
    m_state.windowExt = QPointF(p.x, p.y);
    windowSizeChanged();
}

void Player::offsetWindowOrg(Record& r)
{
    U_POINT16 p{};
    U_WMROFFSETWINDOWORG_get(r.data(), &p);
    m_state.windowOrg += QPointF(p.x, p.y);
}

void Player::scaleWindowExt(Record& r)
{
    // y denominator, y numerator, x denominator, x numerator.
    const int yDenom = r.i16(0), yNum = r.i16(2), xDenom = r.i16(4), xNum = r.i16(6);
    if (xDenom && yDenom) {
        m_state.windowExt = QPointF(m_state.windowExt.x() * xNum / xDenom, m_state.windowExt.y() * yNum / yDenom);
        windowSizeChanged();
    }
}

void Player::saveState(Record&)
{
    if (m_saved.size() < size_t(kSavedStates))
        m_saved.push_back(m_state);
}

void Player::restoreState(Record& r)
{
    // A negative number counts back from the last state saved.
    const int n = r.i16(0);
    const qsizetype back = n < 0 ? -qsizetype(n) : qsizetype(m_saved.size()) - n + 1;
    if (back >= 1 && back <= qsizetype(m_saved.size())) {
        m_state = m_saved[size_t(qsizetype(m_saved.size()) - back)];
        m_saved.resize(size_t(qsizetype(m_saved.size()) - back));
    }
}

void Player::moveTo(Record& r)
{
    U_POINT16 p{};
    U_WMRMOVETO_get(r.data(), &p);
    m_state.position = QPointF(p.x, p.y);
}

void Player::lineTo(Record& r)
{
    U_POINT16 p{};
    U_WMRLINETO_get(r.data(), &p);
    if (mapped()) {
        const QPointF a = map(m_state.position.x(), m_state.position.y()), b = map(p.x, p.y);
        drawPoints(QPolygonF{a, b}, false, QRectF(a, b).normalized(), 2);
    }
    m_state.position = QPointF(p.x, p.y);
}

void Player::rectangle(Record& r)
{
    U_RECT16 b{};
    U_WMRRECTANGLE_get(r.data(), &b);
    if (!mapped())
        return;
    QPainterPath path;
    path.addRect(mapRect(b.left, b.top, b.right, b.bottom));
    fillAndStroke(std::move(path), true);
}

void Player::ellipse(Record& r)
{
    U_RECT16 b{};
    U_WMRELLIPSE_get(r.data(), &b);
    if (!mapped())
        return;
    QPainterPath path;
    path.addEllipse(mapRect(b.left, b.top, b.right, b.bottom));
    fillAndStroke(std::move(path), true);
}

void Player::roundRect(Record& r)
{
    int16_t w = 0, h = 0;
    U_RECT16 b{};
    U_WMRROUNDRECT_get(r.data(), &w, &h, &b);
    if (!mapped())
        return;
    QPainterPath path;
    path.addRoundedRect(mapRect(b.left, b.top, b.right, b.bottom), std::abs(w * sx()) / 2, std::abs(h * sy()) / 2);
    fillAndStroke(std::move(path), true);
}

void Player::setPixel(Record& r)
{
    U_COLORREF c{};
    U_POINT16 p{};
    U_WMRSETPIXEL_get(r.data(), &c, &p);
    if (mapped())
        fillRect(QRectF(map(p.x, p.y), QSizeF(kOnePixel, kOnePixel)), QBrush(QColor(c.Red, c.Green, c.Blue)));
}

void Player::poly(Record& r, bool closed)
{
    QPolygonF points;
    QRectF bounds;
    const int count = r.i16(0);
    if (!readPoints(r, 2, count, points, bounds)) {
        refuse(damaged(QStringLiteral("a shape in it has more points than its record holds.")));
        return;
    }
    if (!mapped() || count < 2)
        return;
    drawPoints(points, closed, bounds, count);
}

void Player::polyPolygon(Record& r)
{
    const int polygons = r.u16(0);
    if (!r.has(6 + 2, qsizetype(polygons) * 2)) {
        refuse(damaged(QStringLiteral("a shape in it has more parts than its record holds.")));
        return;
    }
    QPainterPath path;
    QRectF bounds;
    qint64 points = 0;
    qsizetype at = 2 + qsizetype(polygons) * 2;
    for (int i = 0; i < polygons; ++i) {
        QPolygonF polygon;
        const int count = r.u16(2 + 2 * i);
        if (!readPoints(r, at, count, polygon, bounds)) {
            refuse(damaged(QStringLiteral("a shape in it has more points than its record holds.")));
            return;
        }
        at += qsizetype(count) * 4;
        points += count;
        if (painting()) {
            path.addPolygon(polygon);
            path.closeSubpath();
        }
    }
    if (!mapped())
        return;
    if (m_p)
        bounds = path.controlPointRect();
    drawShape(std::move(path), true, true, bounds, points);
}

void Player::textOut(Record& r)
{
    // Length, the text (padded to a word), y, x.
    const int length = r.i16(0);
    const qsizetype padded = (qsizetype(std::max(length, 0)) + 1) / 2 * 2;
    const QByteArrayView bytes = r.bytes(2, std::max(length, 0));
    const int y = r.i16(2 + padded), x = r.i16(4 + padded);
    if (length < 0 || !r.ok()) {
        refuse(damaged(QStringLiteral("a text in it is longer than its record.")));
        return;
    }
    const QPointF at = m_state.textAlign & 1 ? m_state.position : QPointF(x, y);
    text(decodeText(bytes), at.x(), at.y(), {}, QRectF());
}

void Player::extTextOut(Record& r)
{
    // y, x, length, options, [rectangle], text, [advances].
    const int y = r.i16(0), x = r.i16(2), length = r.i16(4);
    const int options = r.u16(6);
    qsizetype at = 8;
    QRectF box;
    bool hasBox = false;
    if (options & (U_ETO_OPAQUE | U_ETO_CLIPPED)) {
        // A record may end before its rectangle when there is no text.
        if (r.fieldBytes() >= at + 8) {
            const int l = r.i16(at), t = r.i16(at + 2), rr = r.i16(at + 4), b = r.i16(at + 6);
            if (mapped())
                box = mapRect(l, t, rr, b);
            hasBox = true;
            at += 8;
        } else if (length > 0) {
            refuse(damaged(QStringLiteral("a text in it is longer than its record.")));
            return;
        }
    }
    if (length < 0 || !r.has(6 + at, length)) {
        refuse(damaged(QStringLiteral("a text in it is longer than its record.")));
        return;
    }
    const QByteArrayView bytes = r.bytes(at, length);
    at += (qsizetype(length) + 1) / 2 * 2;
    std::vector<double> advances;
    if (length > 0 && r.has(6 + at, qsizetype(length) * 2) && mapped()) {
        advances.reserve(size_t(length));
        for (int i = 0; i < length; ++i)
            advances.push_back(r.i16(at + 2 * i) * sx());
    }
    const QPointF p = m_state.textAlign & 1 ? m_state.position : QPointF(x, y);
    const bool opaque = hasBox && (options & U_ETO_OPAQUE) && box.isValid();
    if (hasBox && (options & U_ETO_CLIPPED) && mapped()) {
        const auto keep = m_state.clip;
        QPainterPath area;
        area.addRect(box);
        clipTo(area, false);
        text(decodeText(bytes), p.x(), p.y(), advances, opaque ? box : QRectF());
        m_state.clip = keep;
    } else {
        text(decodeText(bytes), p.x(), p.y(), advances, opaque ? box : QRectF());
    }
}

void Player::createPen(Record& r)
{
    // Style, width (x; y unused), colour.
    Object* o = newObject(Object::Pen);
    if (!o)
        return;
    o->pen.style = r.u16(0);
    o->pen.width = r.i16(2);
    o->pen.color = colorRef(r.u32(6), m_state.palette);
}

void Player::createBrush(Record& r)
{
    // Style, colour, hatch.
    Object* o = newObject(Object::Brush);
    if (!o)
        return;
    o->brush.style = r.u16(0);
    o->brush.color = colorRef(r.u32(2), m_state.palette);
    o->brush.hatch = r.u16(6);
}

void Player::createDibPatternBrush(Record& r)
{
    // Style, colour usage, bitmap.
    const int usage = r.u16(2);
    // Made once; what the shapes filled with it cost is charged with them.
    Bitmap bits;
    if (!takeBitmap(bits, r.rest(4), usage == 1 ? 1 : 0, 0))
        return;
    QString error;
    QImage pattern = bits.decode(m_state.palette, error);
    if (pattern.isNull()) {
        refuse(error);
        return;
    }
    Object* o = newObject(Object::Brush);
    if (!o)
        return;
    o->brush.style = 5;
    o->brush.pattern = std::move(pattern);
}

void Player::createPatternBrush(Record&)
{
    // An old bitmap: a grey stands in for its pattern.
    if (Object* o = newObject(Object::Brush))
        o->brush.style = 3;
}

void Player::createFont(Record& r)
{
    FontObject f;
    f.height = r.i16(0);
    f.width = r.i16(2);
    f.escapement = r.i16(4);
    f.weight = r.i16(8);
    f.italic = r.u8(10);
    f.underline = r.u8(11);
    f.strikeOut = r.u8(12);
    const QByteArrayView face = r.rest(18).first(std::min<qsizetype>(r.rest(18).size(), 32));
    const qsizetype end = face.indexOf('\0');
    f.face = win1252::decode(end < 0 ? face : face.first(end)).trimmed();
    if (Object* o = newObject(Object::Font))
        o->font = std::move(f);
}

void Player::createPalette(Record& r)
{
    // Start, count, entries (flags, red, green, blue).
    const int count = r.u16(2);
    if (!r.has(6 + 4, qsizetype(count) * 4)) {
        refuse(damaged(QStringLiteral("a palette in it has more colours than its record holds.")));
        return;
    }
    Object* o = newObject(Object::Palette);
    if (!o)
        return;
    o->palette = Palette{r.data() + 6 + 4, count};
}

void Player::createRegion(Record& r)
{
    QRect bounds;
    const int rectangles = regionRectangles(r, bounds);
    spend(qint64(rectangles) * kRectangleCost);
    if (!r.ok()) {
        refuse(damaged(QStringLiteral("a region in it is longer than its record.")));
        return;
    }
    Object* o = newObject(Object::Region);
    if (!o)
        return;
    o->region = r.data();
    o->regionBytes = r.size();
    o->rectangles = rectangles;
    o->regionBounds = bounds;
}

void Player::createPlaceholder(Record&)
{
    // Old objects that only take a place in the table.
    newObject(Object::Other);
}

void Player::selectObject(Record& r)
{
    const quint16 index = r.u16(0);
    if (index >= m_objects.size())
        return;
    const Object& o = m_objects[index];
    switch (o.kind) {
    case Object::Pen: m_state.pen = o.pen; break;
    case Object::Brush: m_state.brush = o.brush; break;
    case Object::Font: m_state.font = o.font; break;
    case Object::Region:
        if (mapped()) {
            m_state.clip.reset();
            clipToRegion(o);
        }
        break;
    default: break;
    }
}

void Player::selectPalette(Record& r)
{
    const quint16 index = r.u16(0);
    if (index < m_objects.size() && m_objects[index].kind == Object::Palette)
        m_state.palette = m_objects[index].palette;
}

void Player::deleteObject(Record& r)
{
    const quint16 index = r.u16(0);
    if (index < m_objects.size() && m_objects[index].kind != Object::Empty) {
        m_objects[index] = Object{};
        m_free.insert(index);
    }
}

void Player::selectClipRegion(Record& r)
{
    // 0 clips nothing.
    const quint16 index = r.u16(0);
    m_state.clip.reset();
    if (index && index < m_objects.size() && m_objects[index].kind == Object::Region && mapped())
        clipToRegion(m_objects[index]);
}

void Player::clipRect(Record& r, bool exclude)
{
    U_RECT16 b{};
    if (exclude)
        U_WMREXCLUDECLIPRECT_get(r.data(), &b);
    else
        U_WMRINTERSECTCLIPRECT_get(r.data(), &b);
    if (!mapped())
        return;
    QPainterPath area;
    area.addRect(mapRect(b.left, b.top, b.right, b.bottom));
    clipTo(area, exclude);
}

void Player::paintRegion(Record& r, bool withBrush)
{
    // FILLREGION: region, brush. PAINTREGION: region, with the brush selected.
    const quint16 index = r.u16(0);
    if (index >= m_objects.size() || m_objects[index].kind != Object::Region || !mapped())
        return;
    QBrush fill = brush();
    if (withBrush) {
        const quint16 b = r.u16(2);
        if (b >= m_objects.size() || m_objects[b].kind != Object::Brush)
            return;
        const BrushObject keep = m_state.brush;
        m_state.brush = m_objects[b].brush;
        fill = brush();
        m_state.brush = keep;
    }
    // Each paint draws every rectangle of the region again.
    const Object& region = m_objects[index];
    const QRect b = region.regionBounds;
    spend(kShapeCost + qint64(region.rectangles) * kRectangleCost
          + m_costs.shownSteps(mapRect(b.left(), b.top(), b.right(), b.bottom())));
    if (!painting() || fill.style() == Qt::NoBrush)
        return;
    useClip();
    m_p->fillPath(regionPath(region), fill);
}

void Player::patBlt(Record& r)
{
    // rop, height, width, y, x
    U_POINT16 at{}, size{};
    uint32_t rop = 0;
    U_WMRPATBLT_get(r.data(), &at, &size, &rop);
    if (!mapped())
        return;
    patternFill(QRectF(map(at.x, at.y), map(at.x + size.x, at.y + size.y)).normalized(), rop);
}

void Player::stretchDib(Record& r)
{
    // rop, colour usage, source h, w, y, x, target h, w, y, x, bitmap
    const quint32 rop = r.u32(0);
    const int usage = r.u16(4);
    const int srcH = r.i16(6), srcW = r.i16(8), ySrc = r.i16(10), xSrc = r.i16(12);
    const int h = r.i16(14), w = r.i16(16), y = r.i16(18), x = r.i16(20);
    const QPointF a = map(x, y), b = map(x + w, y + h);
    bitmap(r.rest(22), usage == 1 ? 1 : 0, rop, QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())),
           QRect(xSrc, ySrc, srcW, srcH), true);
}

void Player::dibBlt(Record& r, bool stretch)
{
    // Without a bitmap (a record of the fixed size) the brush paints the rectangle.
    const qsizetype fixed = stretch ? 20 : 16;
    const quint32 rop = r.u32(0);
    if (r.fieldBytes() <= fixed + 2) {
        const qsizetype at = stretch ? 14 : 10;
        const int h = r.i16(at), w = r.i16(at + 2), y = r.i16(at + 4), x = r.i16(at + 6);
        if (mapped())
            patternFill(QRectF(map(x, y), map(x + w, y + h)).normalized(), rop);
        return;
    }
    int srcH, srcW, ySrc, xSrc, h, w, y, x;
    if (stretch) {
        srcH = r.i16(4), srcW = r.i16(6), ySrc = r.i16(8), xSrc = r.i16(10);
        h = r.i16(12), w = r.i16(14), y = r.i16(16), x = r.i16(18);
    } else {
        ySrc = r.i16(4), xSrc = r.i16(6);
        h = srcH = r.i16(8), w = srcW = r.i16(10), y = r.i16(12), x = r.i16(14);
    }
    const QPointF a = map(x, y), b = map(x + w, y + h);
    bitmap(r.rest(fixed), 0, rop, QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())), QRect(xSrc, ySrc, srcW, srcH), false);
}

void Player::setDibToDev(Record& r)
{
    // colour usage, scan count, start scan, y src, x src, h, w, y, x
    const int usage = r.u16(0);
    const int h = r.i16(10), w = r.i16(12), y = r.i16(14), x = r.i16(16);
    const QPointF a = map(x, y), b = map(x + w, y + h);
    bitmap(r.rest(18), usage == 1 ? 1 : 0, U_SRCCOPY, QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())), QRect(), false);
}

// ---- The kinds of record -------------------------------------------------------------------

// Every kind of record a metafile may hold, with the fewest field bytes it must have and
// its handler. Kinds with no handler are read past: the viewport (the frame is the
// viewport), the mapping mode (the window maps onto the frame whatever the mode), palettes
// animated, escapes, flood fills, old device bitmaps, text spacing. A kind not in the table
// makes the file unreadable.
struct RecordKind {
    quint16 function;
    int minimumFieldBytes;
    void (Player::*play)(Record&);
};

constexpr RecordKind kRecordKinds[] = {
    {0x0000, 0, nullptr},                           // EOF
    {0x001E, 0, &Player::saveState},                // SAVEDC
    {0x0035, 0, nullptr},                           // REALIZEPALETTE
    {0x0037, 0, nullptr},                           // SETPALENTRIES
    {0x004F, 0, nullptr},                           // STARTPAGE
    {0x0050, 0, nullptr},                           // ENDPAGE
    {0x0052, 0, nullptr},                           // ABORTDOC
    {0x005E, 0, nullptr},                           // ENDDOC
    {0x00F7, 0, &Player::createPalette},            // CREATEPALETTE (its own checks)
    {0x00F8, 0, &Player::createPlaceholder},        // CREATEBRUSH (old, an object with no use)
    {0x0102, 2, &Player::setBkMode},                // SETBKMODE
    {0x0103, 2, nullptr},                           // SETMAPMODE
    {0x0104, 2, nullptr},                           // SETROP2
    {0x0105, 2, nullptr},                           // SETRELABS
    {0x0106, 2, &Player::setPolyFillMode},          // SETPOLYFILLMODE
    {0x0107, 2, &Player::setStretchMode},           // SETSTRETCHBLTMODE
    {0x0108, 2, nullptr},                           // SETTEXTCHAREXTRA
    {0x0127, 2, &Player::restoreState},             // RESTOREDC
    {0x012A, 2, nullptr},                           // INVERTREGION
    {0x012B, 2, &Player::paintRegion},              // PAINTREGION
    {0x012C, 2, &Player::selectClipRegion},         // SELECTCLIPREGION
    {0x012D, 2, &Player::selectObject},             // SELECTOBJECT
    {0x012E, 2, &Player::setTextAlign},             // SETTEXTALIGN
    {0x0139, 2, nullptr},                           // RESIZEPALETTE
    {0x0142, 4, &Player::createDibPatternBrush},    // DIBCREATEPATTERNBRUSH (its bitmap checked on its own)
    {0x0149, 2, nullptr},                           // SETLAYOUT
    {0x014C, 0, nullptr},                           // RESETDC
    {0x014D, 0, nullptr},                           // STARTDOC
    {0x01F0, 2, &Player::deleteObject},             // DELETEOBJECT
    {0x01F9, 4, &Player::createPatternBrush},       // CREATEPATTERNBRUSH
    {0x0201, 4, &Player::setBkColor},               // SETBKCOLOR
    {0x0209, 4, &Player::setTextColor},             // SETTEXTCOLOR
    {0x020A, 4, nullptr},                           // SETTEXTJUSTIFICATION
    {0x020B, 4, &Player::setWindowOrg},             // SETWINDOWORG
    {0x020C, 4, &Player::setWindowExt},             // SETWINDOWEXT
    {0x020D, 4, nullptr},                           // SETVIEWPORTORG
    {0x020E, 4, nullptr},                           // SETVIEWPORTEXT
    {0x020F, 4, &Player::offsetWindowOrg},          // OFFSETWINDOWORG
    {0x0211, 4, nullptr},                           // OFFSETVIEWPORTORG
    {0x0213, 4, &Player::lineTo},                   // LINETO
    {0x0214, 4, &Player::moveTo},                   // MOVETO
    {0x0220, 4, nullptr},                           // OFFSETCLIPRGN
    {0x0228, 4, &Player::fillRegion},               // FILLREGION
    {0x0231, 4, nullptr},                           // SETMAPPERFLAGS
    {0x0234, 2, &Player::selectPalette},            // SELECTPALETTE
    {0x02FA, 10, &Player::createPen},               // CREATEPENINDIRECT: style, width (x, y), colour
    {0x02FB, 18, &Player::createFont},              // CREATEFONTINDIRECT
    {0x02FC, 8, &Player::createBrush},              // CREATEBRUSHINDIRECT
    {0x02FD, 0, &Player::createPlaceholder},        // CREATEBITMAPINDIRECT
    {0x0324, 2, &Player::polygon},                  // POLYGON
    {0x0325, 2, &Player::polyline},                 // POLYLINE
    {0x0410, 8, &Player::scaleWindowExt},           // SCALEWINDOWEXT
    {0x0412, 8, nullptr},                           // SCALEVIEWPORTEXT
    {0x0415, 8, &Player::excludeClipRect},          // EXCLUDECLIPRECT
    {0x0416, 8, &Player::intersectClipRect},        // INTERSECTCLIPRECT
    {0x0418, 8, &Player::ellipse},                  // ELLIPSE
    {0x0419, 8, nullptr},                           // FLOODFILL
    {0x041B, 8, &Player::rectangle},                // RECTANGLE
    {0x041F, 8, &Player::setPixel},                 // SETPIXEL
    {0x0429, 8, nullptr},                           // FRAMEREGION
    {0x0436, 0, nullptr},                           // ANIMATEPALETTE
    {0x0521, 2, &Player::textOut},                  // TEXTOUT
    {0x0538, 2, &Player::polyPolygon},              // POLYPOLYGON
    {0x0548, 10, nullptr},                          // EXTFLOODFILL
    {0x061C, 12, &Player::roundRect},               // ROUNDRECT
    {0x061D, 12, &Player::patBlt},                  // PATBLT
    {0x0626, 0, nullptr},                           // ESCAPE
    {0x062F, 0, nullptr},                           // DRAWTEXT
    {0x06FE, 0, &Player::createPlaceholder},        // CREATEBITMAP
    {0x06FF, 22, &Player::createRegion},            // CREATEREGION
    {0x0817, 16, &Player::arc},                     // ARC
    {0x081A, 16, &Player::pie},                     // PIE
    {0x0830, 16, &Player::chord},                   // CHORD
    {0x0922, 16, nullptr},                          // BITBLT
    {0x0940, 16, &Player::dibBitBlt},               // DIBBITBLT
    {0x0A32, 8, &Player::extTextOut},               // EXTTEXTOUT
    {0x0B23, 20, nullptr},                          // STRETCHBLT
    {0x0B41, 20, &Player::dibStretchBlt},           // DIBSTRETCHBLT
    {0x0D33, 18, &Player::setDibToDev},             // SETDIBTODEV
    {0x0F43, 22, &Player::stretchDib},              // STRETCHDIB
};

// The kind of a record, or nullptr when the program does not know it.
const RecordKind* recordKind(quint16 function)
{
    static_assert(std::is_sorted(std::begin(kRecordKinds), std::end(kRecordKinds),
                                 [](const RecordKind& a, const RecordKind& b) { return a.function < b.function; }));
    const auto* it = std::lower_bound(std::begin(kRecordKinds), std::end(kRecordKinds), function,
                                      [](const RecordKind& k, quint16 f) { return k.function < f; });
    return it != std::end(kRecordKinds) && it->function == function ? it : nullptr;
}

bool Player::play(Record& r, QString& error)
{
    const RecordKind* kind = recordKind(r.function());
    if (kind && kind->play)
        (this->*kind->play)(r);
    if (!r.ok())
        refuse(damaged(QStringLiteral("a record in it is shorter than what it holds.")));
    if (!m_refusal.isEmpty()) {
        error = m_refusal;
        return false;
    }
    return true;
}

// ---- What a picture keeps ------------------------------------------------------------------

// A checked file as a drawing keeps it: its frame, and the records that draw or set what is
// drawn with, one after another as the file holds them (the end record, escapes and the
// other kinds the player passes by are left out).
struct Program {
    Frame frame;
    QByteArray records;
};

void paintProgram(const Program& program, QPainter& p, const QRectF& target)
{
    if (program.frame.size.isEmpty() || target.isEmpty())
        return;
    Player player(program.frame, &p, target);
    const char* at = program.records.constData();
    const char* const end = at + program.records.size();
    QString error;
    while (at < end) {
        // Sizes were checked when the file was read.
        Record r(at, qsizetype(qFromLittleEndian<quint32>(at)) * 2);
        if (!player.play(r, error))
            break;
        at += r.size();
    }
}

// What the screen shows of a drawing: painted once into pixels of the size it is shown at and
// kept while that size stays. A large picture takes long to paint, and the screen paints it
// again on every change of the page. Paper, PDF and pictures written to files get vectors.
// The pixels are the screen's own: the copy covers the whole device pixels the picture
// touches, with the picture painted in it where it falls among them, and goes to the screen
// one to one, so that a line a pixel wide stays a pixel wide in its colour.
class ScreenCopies {
public:
    void paint(const Program& program, QPainter& p, const QRectF& target)
    {
        const QPaintDevice* device = p.device();
        const int type = device ? device->devType() : 0;
        const QTransform t = p.deviceTransform();
        const QRectF shown = t.mapRect(target);
        const QRect pixels = shown.toAlignedRect();
        if ((type != QInternal::Widget && type != QInternal::Pixmap) || t.type() > QTransform::TxScale
            || t.m11() <= 0 || t.m22() <= 0 || pixels.isEmpty()
            || qint64(pixels.width()) * pixels.height() > kMostPixels) {
            paintProgram(program, p, target);
            return;
        }
        // Where the picture lies in its pixels: the same for every place a whole number of
        // pixels away. What the device takes of the painter's units without its world
        // transform: its pixel ratio, and where a widget lies in its window.
        const QRectF within(shown.topLeft() - QPointF(pixels.topLeft()), shown.size());
        const QTransform own = p.worldTransform().inverted() * t;
        QImage copy;
        {
            const QMutexLocker lock(&m_mutex);
            for (const Copy& c : m_copies)
                if (c.within == within)
                    copy = c.image;
        }
        if (copy.isNull()) {
            copy = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            copy.fill(Qt::transparent);
            QPainter q(&copy);
            q.setRenderHints(p.renderHints());
            paintProgram(program, q, within);
            q.end();
            const QMutexLocker lock(&m_mutex);
            // The sizes last shown (the page, the header editor's preview and the picture
            // chooser may show the picture at once), within the pixels they may take.
            m_copies.push_back({within, copy});
            qint64 held = 0;
            for (const Copy& c : m_copies)
                held += qint64(c.image.width()) * c.image.height();
            while (m_copies.size() > kCopies || held > kMostPixels) {
                held -= qint64(m_copies.front().image.width()) * m_copies.front().image.height();
                m_copies.erase(m_copies.begin());
            }
        }
        // Into the device pixels it was painted for, one to one.
        copy.setDevicePixelRatio(own.m11());
        p.save();
        p.setWorldTransform(QTransform());
        p.drawImage(own.inverted().map(QPointF(pixels.topLeft())), copy);
        p.restore();
    }

private:
    static constexpr size_t kCopies = 4;
    static constexpr qint64 kMostPixels = qint64(2048) * 2048;
    struct Copy {
        QRectF within;
        QImage image;
    };
    QMutex m_mutex;
    std::vector<Copy> m_copies;
};

// ---- Reading the file ----------------------------------------------------------------------

// Units to the inch of a mapping mode's logical units (0 when the window says).
double unitsPerInch(int mapMode)
{
    switch (mapMode) {
    case U_MM_LOMETRIC: return 254;
    case U_MM_HIMETRIC: return 2540;
    case U_MM_LOENGLISH: return 100;
    case U_MM_HIENGLISH: return 1000;
    case U_MM_TWIPS: return 1440;
    default: return kPixelsPerInch;
    }
}

MetafileRead fail(QString reason)
{
    MetafileRead read;
    read.reason = std::move(reason);
    return read;
}

}  // namespace wmfplay

bool LooksLikeMetafile(QByteArrayView head)
{
    if (head.size() >= 4 && qFromLittleEndian<quint32>(head.data()) == wmfplay::kPlaceableKey)
        return true;
    if (head.size() < 6)
        return false;
    const quint16 type = qFromLittleEndian<quint16>(head.data());
    const quint16 words = qFromLittleEndian<quint16>(head.data() + 2);
    const quint16 version = qFromLittleEndian<quint16>(head.data() + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

QString MetafileTooLargeReason()
{
    return QStringLiteral("The file is larger than the program reads (%1 MB).").arg(wmflimits::kFileBytes >> 20);
}

MetafileRead ReadMetafile(QByteArrayView bytes, const QString& name)
{
    using namespace wmfplay;
    if (bytes.size() > kFileBytes)
        return fail(MetafileTooLargeReason());
    if (!LooksLikeMetafile(bytes))
        return fail(damaged(QStringLiteral("it does not start as a metafile does.")));
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const bool isPlaceable = qFromLittleEndian<quint32>(begin) == kPlaceableKey;
    // The placeable header is 22 bytes and the standard one 18.
    const int placeableBytes = isPlaceable ? 22 : 0;
    if (bytes.size() < placeableBytes + 18)
        return fail(damaged(QStringLiteral("its header is cut short.")));
    // The placeable header's box and units per inch are read here: libUEMF's header reader
    // measures both headers against the bytes after the first, and so refuses a placeable
    // file of fewer than 62 bytes.
    struct {
        qint16 left, top, right, bottom;
        quint16 inch;
    } placeable{};
    if (isPlaceable) {
        placeable.left = qFromLittleEndian<qint16>(begin + 6);
        placeable.top = qFromLittleEndian<qint16>(begin + 8);
        placeable.right = qFromLittleEndian<qint16>(begin + 10);
        placeable.bottom = qFromLittleEndian<qint16>(begin + 12);
        placeable.inch = qFromLittleEndian<quint16>(begin + 14);
    }
    U_WMRPLACEABLE none{};
    U_WMRHEADER header{};
    const int headerBytes = placeableBytes + wmfheader_get(begin + placeableBytes, end, &none, &header);
    if (headerBytes != placeableBytes + 18 || header.Size16w != 9
        || (header.version != 0x0100 && header.version != 0x0300) || (header.iType != 1 && header.iType != 2))
        return fail(damaged(QStringLiteral("its header is not that of a metafile.")));

    // First the records' frames: each inside the file, of a kind known and long enough for
    // what its kind holds, up to the end record. The window extent found on the way gives a
    // file without a placeable header its size.
    std::optional<QPointF> firstExtent;
    QPointF originAtExtent;
    QPointF origin;
    int mapMode = U_MM_TEXT, mapModeAtExtent = U_MM_TEXT;
    int records = 0;
    qint64 kept = 0;  // the bytes of the records a drawing keeps
    const char* last = nullptr;
    for (const char* at = begin + headerBytes; at < end;) {
        if (end - at < 6)
            return fail(damaged(QStringLiteral("it ends inside a record.")));
        // A record's size is in 16-bit words; counted in 64 bits, a size near 4 GiB cannot
        // wrap round to a small one.
        const quint32 words = qFromLittleEndian<quint32>(at);
        if (words < 3)
            return fail(damaged(QStringLiteral("a record in it has no size.")));
        const qint64 size = qint64(words) * 2;
        if (size > end - at)
            return fail(damaged(QStringLiteral("a record in it runs past the end of the file.")));
        Record r(at, qsizetype(size));
        const quint16 fn = r.function();
        const RecordKind* kind = recordKind(fn);
        if (!kind)
            return fail(damaged(QStringLiteral("it holds a record of a kind the program does not know (0x%1).")
                                    .arg(QString::number(fn, 16).toUpper().rightJustified(4, QLatin1Char('0')))));
        if (r.fieldBytes() < kind->minimumFieldBytes)
            return fail(damaged(QStringLiteral("a record in it is shorter than what it holds.")));
        if (fn == 0x0000) {
            last = at;
            break;
        }
        if (++records > kRecords)
            return fail(QStringLiteral("The picture has more records than the program draws (%1).").arg(kRecords));
        if (fn == 0x0103)
            mapMode = r.u16(0);
        if (fn == 0x020B)
            origin = QPointF(r.i16(2), r.i16(0));
        if (fn == 0x020C && !firstExtent) {
            firstExtent = QPointF(r.i16(2), r.i16(0));
            originAtExtent = origin;
            mapModeAtExtent = mapMode;
        }
        if (kind->play)
            kept += size;
        at += size;
    }
    if (!last)
        return fail(damaged(QStringLiteral("it ends before its last record.")));

    // The size, before anything is drawn.
    Frame frame;
    double inches[2] = {0, 0};
    if (isPlaceable) {
        const double w = double(placeable.right) - placeable.left;
        const double h = double(placeable.bottom) - placeable.top;
        if (w == 0 || h == 0 || placeable.inch == 0)
            return fail(QStringLiteral("The picture in it has no size."));
        frame.windowOrg = QPointF(std::min(placeable.left, placeable.right), std::min(placeable.top, placeable.bottom));
        frame.windowExt = QPointF(std::abs(w), std::abs(h));
        inches[0] = std::abs(w) / placeable.inch;
        inches[1] = std::abs(h) / placeable.inch;
    } else {
        if (!firstExtent)
            return fail(QStringLiteral("The picture in it gives no size."));
        if (firstExtent->x() == 0 || firstExtent->y() == 0)
            return fail(QStringLiteral("The picture in it has no size."));
        frame.windowOrg = originAtExtent;
        frame.windowExt = *firstExtent;
        const double perInch = unitsPerInch(mapModeAtExtent);
        inches[0] = std::abs(firstExtent->x()) / perInch;
        inches[1] = std::abs(firstExtent->y()) / perInch;
    }
    // The logical units say how large the picture is on paper, not how many pixels it takes:
    // it is drawn at the size it is shown at.
    frame.size = QSizeF(inches[0] * kPageUnitsPerInch, inches[1] * kPageUnitsPerInch);

    // Then every record played through without drawing: damaged records, and a drawing that
    // costs more than the program draws, are found before anything is drawn. The records
    // that draw are kept for the drawing.
    auto program = std::make_shared<Program>();
    program->frame = frame;
    program->records.reserve(qsizetype(kept));
    {
        Player check(frame);
        QString error;
        for (const char* at = begin + headerBytes; at < last;) {
            Record r(at, qsizetype(qFromLittleEndian<quint32>(at)) * 2);
            if (!check.play(r, error))
                return fail(error);
            const RecordKind* kind = recordKind(r.function());
            if (kind && kind->play)
                program->records.append(at, r.size());
            at += r.size();
        }
    }
    auto screen = std::make_shared<ScreenCopies>();
    MetafileRead read;
    read.drawing = std::make_shared<const VectorPicture>(
        name, frame.size, [program = std::shared_ptr<const Program>(program), screen](QPainter& p, const QRectF& target) {
            screen->paint(*program, p, target);
        });
    return read;
}

}  // namespace tv
