#include "platform/page/Metafile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <utility>
#include <variant>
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

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr double kPageUnitsPerInch = 72;
constexpr double kPixelsPerInch = 96;
// A pen of width 0 draws one pixel of the screen the file was made on.
constexpr double kOnePixel = kPageUnitsPerInch / kPixelsPerInch;
// The most objects (pens, brushes, fonts, ...) a file may keep at once.
constexpr int kMaxObjects = 65535;
// How deep SaveDC may nest.
constexpr int kMaxSavedStates = 1024;
// What painting a picture may take: its shapes, points, letters and region rectangles
// counted together. Clip art takes a few thousand; this keeps a picture quick to paint.
constexpr qint64 kMaxDetail = 2000000;
// The most rectangles of one region, and the most elements of the outline a picture clips to.
constexpr int kMaxRegionRectangles = 10000;
constexpr int kMaxClipElements = 1000;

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

// The kinds of record a metafile may hold, with the fewest field bytes each must have.
// Records of a kind the program does not draw are read past (palette animation, escapes
// and the like); a kind not in this list makes the file unreadable.
int minimumFieldBytes(quint16 function)
{
    switch (function) {
    case 0x0000:  // EOF
    case 0x001E:  // SAVEDC
    case 0x0035:  // REALIZEPALETTE
    case 0x00F7:  // CREATEPALETTE (its own checks)
    case 0x00F8:  // CREATEBRUSH (old, an object with no use)
    case 0x0626:  // ESCAPE
    case 0x062F:  // DRAWTEXT
    case 0x014C:  // RESETDC
    case 0x014D:  // STARTDOC
    case 0x004F:  // STARTPAGE
    case 0x0050:  // ENDPAGE
    case 0x0052:  // ABORTDOC
    case 0x005E:  // ENDDOC
    case 0x02FD:  // CREATEBITMAPINDIRECT
    case 0x06FE:  // CREATEBITMAP
    case 0x0037:  // SETPALENTRIES
    case 0x0436:  // ANIMATEPALETTE
        return 0;
    case 0x0102:  // SETBKMODE
    case 0x0103:  // SETMAPMODE
    case 0x0104:  // SETROP2
    case 0x0105:  // SETRELABS
    case 0x0106:  // SETPOLYFILLMODE
    case 0x0107:  // SETSTRETCHBLTMODE
    case 0x0108:  // SETTEXTCHAREXTRA
    case 0x0127:  // RESTOREDC
    case 0x012A:  // INVERTREGION
    case 0x012B:  // PAINTREGION
    case 0x012C:  // SELECTCLIPREGION
    case 0x012D:  // SELECTOBJECT
    case 0x012E:  // SETTEXTALIGN
    case 0x0139:  // RESIZEPALETTE
    case 0x0149:  // SETLAYOUT
    case 0x01F0:  // DELETEOBJECT
    case 0x0234:  // SELECTPALETTE
        return 2;
    case 0x0201:  // SETBKCOLOR
    case 0x0209:  // SETTEXTCOLOR
    case 0x020A:  // SETTEXTJUSTIFICATION
    case 0x020B:  // SETWINDOWORG
    case 0x020C:  // SETWINDOWEXT
    case 0x020D:  // SETVIEWPORTORG
    case 0x020E:  // SETVIEWPORTEXT
    case 0x020F:  // OFFSETWINDOWORG
    case 0x0211:  // OFFSETVIEWPORTORG
    case 0x0213:  // LINETO
    case 0x0214:  // MOVETO
    case 0x0220:  // OFFSETCLIPRGN
    case 0x0228:  // FILLREGION
    case 0x0231:  // SETMAPPERFLAGS
    case 0x0142:  // DIBCREATEPATTERNBRUSH (its bitmap checked on its own)
    case 0x01F9:  // CREATEPATTERNBRUSH
        return 4;
    case 0x0324:  // POLYGON
    case 0x0325:  // POLYLINE
    case 0x0538:  // POLYPOLYGON
    case 0x0521:  // TEXTOUT
        return 2;
    case 0x0410:  // SCALEWINDOWEXT
    case 0x0412:  // SCALEVIEWPORTEXT
    case 0x0415:  // EXCLUDECLIPRECT
    case 0x0416:  // INTERSECTCLIPRECT
    case 0x0418:  // ELLIPSE
    case 0x041B:  // RECTANGLE
    case 0x041F:  // SETPIXEL
    case 0x0419:  // FLOODFILL
    case 0x0429:  // FRAMEREGION
        return 8;
    case 0x0548:  // EXTFLOODFILL
        return 10;
    case 0x02FA:  // CREATEPENINDIRECT
    case 0x02FC:  // CREATEBRUSHINDIRECT
        return 8;
    case 0x02FB:  // CREATEFONTINDIRECT
        return 18;
    case 0x06FF:  // CREATEREGION
        return 22;
    case 0x061C:  // ROUNDRECT
        return 12;
    case 0x061D:  // PATBLT
        return 12;
    case 0x0817:  // ARC
    case 0x081A:  // PIE
    case 0x0830:  // CHORD
        return 16;
    case 0x0A32:  // EXTTEXTOUT
        return 8;
    case 0x0922:  // BITBLT
    case 0x0940:  // DIBBITBLT
        return 16;
    case 0x0B23:  // STRETCHBLT
    case 0x0B41:  // DIBSTRETCHBLT
        return 20;
    case 0x0D33:  // SETDIBTODEV
        return 18;
    case 0x0F43:  // STRETCHDIB
        return 22;
    default:
        return -1;
    }
}

// ---- What the file draws -------------------------------------------------------------------

// The drawing is kept in the picture's own frame: page units from its top-left corner, y
// down, at the picture's natural size. Painting scales the frame onto the target.
struct PathShape {
    QPainterPath path;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
    QColor hatchBack;  // a hatched brush drawn on an opaque background: that colour under it
};

// Text is kept as the outlines of its letters, set in a font of kTextReference pixels with
// the reference point at 0, 0, and scaled, turned and moved onto the frame when painted. The
// outlines are vectors on paper and need none of the platform's small-glyph rendering, which
// fails on letters stretched far more one way than the other.
constexpr int kTextReference = 256;

struct TextShape {
    QPainterPath letters;
    QRectF cell;  // the text's cell, filled behind it when `back` is valid
    QPointF at;
    double scaleX = 1, scaleY = 1;
    double angle = 0;  // degrees, counter-clockwise
    QColor color;
    QColor back;
};

struct BitmapShape {
    QImage image;
    QRectF target;
    QRectF source;
    bool smooth = false;  // stretched smoothly (the file's halftone mode), else pixel by pixel
};

struct Shape {
    std::variant<PathShape, TextShape, BitmapShape> what;
    std::shared_ptr<const QPainterPath> clip;  // nullptr: nothing clipped but the frame
};

struct Drawing {
    QSizeF size;  // the frame, page units
    std::vector<Shape> shapes;
};

// ---- Drawing state ------------------------------------------------------------------------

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

// A palette's colours, shared by the states that select it.
using Palette = std::shared_ptr<const std::vector<QColor>>;

struct Object {
    enum Kind { Empty, Pen, Brush, Font, Palette, Region, Other } kind = Empty;
    PenObject pen;
    BrushObject brush;
    FontObject font;
    wmfplay::Palette palette;
    QPainterPath region;  // logical units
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
    std::shared_ptr<const QPainterPath> clip;
};

// Entry `index` of a palette; black past its end.
QColor paletteColor(const Palette& palette, quint32 index)
{
    return palette && index < palette->size() ? (*palette)[index] : QColor(Qt::black);
}

QColor colorRef(quint32 ref, const Palette& palette)
{
    // A colour given as an index into the palette (high byte 1) takes the palette's entry.
    if ((ref >> 24) == 1)
        return paletteColor(palette, ref & 0xFFFF);
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

// ---- Bitmaps -------------------------------------------------------------------------------

// A device-independent bitmap (header, colour table, pixels) checked against its bytes and
// against what the file may still decode, then decoded by the platform's bitmap reader.
class BitmapReader {
public:
    explicit BitmapReader(qint64& pixelsLeft) : m_pixelsLeft(pixelsLeft) {}

    // The bitmap, or a null image with `error` set. colorUsage 1 means a colour table of
    // palette indices, which take the colours of `palette`.
    QImage read(QByteArrayView dib, int colorUsage, const Palette& palette, QString& error)
    {
        auto le32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(dib.data() + at); };
        auto le16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(dib.data() + at); };
        if (dib.size() < 12) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return {};
        }
        const quint32 headerSize = le32(0);
        qint64 width = 0, height = 0;
        int bits = 0, compression = 0;
        quint32 colorsUsed = 0;
        bool core = false;
        if (headerSize == 12) {
            core = true;
            width = le16(4);
            height = le16(6);
            bits = le16(10);
        } else if (headerSize >= 40 && headerSize <= 124 && dib.size() >= 40) {
            width = qint32(le32(4));
            height = qint32(le32(8));
            bits = le16(14);
            compression = int(le32(16));
            colorsUsed = le32(32);
        } else {
            error = damaged(QStringLiteral("a bitmap in it has a header the program does not know."));
            return {};
        }
        if (qsizetype(headerSize) > dib.size()) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return {};
        }
        const bool topDown = height < 0;
        height = std::abs(height);
        if (width <= 0 || height <= 0) {
            error = damaged(QStringLiteral("a bitmap in it has no size."));
            return {};
        }
        if (width * height > m_pixelsLeft) {
            error = QStringLiteral("The bitmaps in it hold more than the program reads (%1 million pixels).")
                        .arg(kMaxPicturePixels / 1000000);
            return {};
        }
        const bool known = (compression == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32))
                           || (compression == 1 && bits == 8) || (compression == 2 && bits == 4)
                           || (compression == 3 && (bits == 16 || bits == 32));
        if (!known || (core && compression != 0)) {
            error = damaged(QStringLiteral("a bitmap in it is of a kind the program does not know."));
            return {};
        }
        if (topDown && compression != 0 && compression != 3) {
            error = damaged(QStringLiteral("a bitmap in it is of a kind the program does not know."));
            return {};
        }
        // The colour table: the colours the pixels name, or (with more bits to a pixel) an
        // optional table that is skipped.
        qint64 colors = 0, skipped = 0;
        if (bits <= 8) {
            colors = colorsUsed ? colorsUsed : (qint64(1) << bits);
            if (colors > (qint64(1) << bits)) {
                error = damaged(QStringLiteral("a bitmap in it has more colours than its pixels can name."));
                return {};
            }
        } else {
            skipped = colorsUsed;
        }
        // Bit masks follow a plain 40-byte header of a bit-field bitmap.
        const qint64 masks = compression == 3 && headerSize == 40 ? 12 : 0;
        const qint64 entry = colorUsage == 1 ? 2 : (core ? 3 : 4);
        const qint64 pixelsAt = qint64(headerSize) + masks + (colors + skipped) * entry;
        if (pixelsAt > dib.size()) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return {};
        }
        const qint64 stride = ((width * bits + 31) / 32) * 4;
        const qint64 available = dib.size() - pixelsAt;
        if ((compression == 0 || compression == 3) && stride * height > available) {
            error = damaged(QStringLiteral("a bitmap in it is cut short."));
            return {};
        }

        // A bitmap file for the platform's reader: the file header, the info header (a core
        // header grows to a plain one), masks, a colour table of RGB quads, the pixels.
        QByteArray bmp;
        const qint64 pixelBytes = compression == 0 || compression == 3 ? stride * height : available;
        const qint64 tableBytes = colors * 4;
        const qint64 infoBytes = core ? 40 : qint64(headerSize);
        const qint64 offBits = 14 + infoBytes + masks + tableBytes;
        bmp.reserve(qsizetype(offBits + pixelBytes));
        auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); bmp.append(b, 2); };
        auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); bmp.append(b, 4); };
        bmp.append("BM", 2);
        put32(quint32(offBits + pixelBytes));
        put32(0);
        put32(quint32(offBits));
        if (core) {
            put32(40);
            put32(quint32(width));
            put32(quint32(height));
            put16(1);
            put16(quint16(bits));
            for (int i = 0; i < 6; ++i)
                put32(0);
        } else {
            bmp.append(dib.data(), qsizetype(headerSize));
            // The colours-used field says how large the table is that follows.
            qToLittleEndian(quint32(colors), bmp.data() + 14 + 32);
        }
        bmp.append(dib.data() + headerSize, qsizetype(masks));
        const char* table = dib.data() + headerSize + masks;
        for (qint64 i = 0; i < colors; ++i) {
            QColor c;
            if (colorUsage == 1) {
                const quint16 index = qFromLittleEndian<quint16>(table + 2 * i);
                c = paletteColor(palette, index);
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
        if (image.isNull() || image.width() != width || image.height() != height) {
            error = damaged(QStringLiteral("a bitmap in it cannot be decoded."));
            return {};
        }
        m_pixelsLeft -= width * height;
        return image;
    }

private:
    qint64& m_pixelsLeft;
};

// ---- The player ----------------------------------------------------------------------------

// Plays the records of a checked file into a Drawing, keeping the drawing state as the
// system that writes metafiles keeps it. The window (origin and extent) is mapped onto the
// frame; the records that set the viewport are left alone, the frame being the viewport.
class Player {
public:
    Player(QSizeF frame, QPointF windowOrg, QPointF windowExt, int objects, qint64& pixelsLeft)
        : m_bitmaps(pixelsLeft)
    {
        m_drawing.size = frame;
        m_state.windowOrg = windowOrg;
        m_state.windowExt = windowExt;
        m_objects.resize(size_t(std::clamp(objects, 0, kMaxObjects)));
    }

    // Plays one record; false (with the reason) when it is damaged.
    bool play(Record& r, QString& error);
    Drawing take() { return std::move(m_drawing); }

private:
    // Logical units to the frame.
    bool mapped() const { return m_state.windowExt.x() != 0 && m_state.windowExt.y() != 0; }
    double sx() const { return mapped() ? m_drawing.size.width() / m_state.windowExt.x() : 0; }
    double sy() const { return mapped() ? m_drawing.size.height() / m_state.windowExt.y() : 0; }
    QPointF map(double x, double y) const
    {
        return {(x - m_state.windowOrg.x()) * sx(), (y - m_state.windowOrg.y()) * sy()};
    }
    QRectF mapRect(double l, double t, double r, double b) const { return QRectF(map(l, t), map(r, b)).normalized(); }

    QPen pen() const;
    QBrush brush() const;
    void addPath(QPainterPath path, bool fill, bool stroke = true);
    void addShape(std::variant<PathShape, TextShape, BitmapShape> what)
    {
        spend(1);
        m_drawing.shapes.push_back(Shape{std::move(what), m_state.clip});
    }
    // Counts detail against kMaxDetail; past it the file is refused.
    void spend(qint64 detail)
    {
        m_detail += detail;
        if (m_detail > kMaxDetail)
            refuse(QStringLiteral("The picture has more detail than the program draws."));
    }
    void refuse(const QString& reason)
    {
        if (m_refusal.isEmpty())
            m_refusal = reason;
    }
    int freeSlot();
    bool readPoints(Record& r, qsizetype at, int count, QPolygonF& points);
    void arcShape(Record& r, int kind);
    void text(const QString& text, double x, double y, const std::vector<double>& advances, const QRectF& opaque);
    bool bitmap(QByteArrayView dib, int usage, quint32 rop, QRectF target, QRect source, bool dibOrigin,
                QString& error);
    void fillRect(const QRectF& rect, const QBrush& brush);
    void patternFill(const QRectF& rect, quint32 rop);
    void clipTo(const QPainterPath& area, bool exclude);
    QPainterPath readRegion(Record& r);
    QString decodeText(QByteArrayView bytes) const;

    Drawing m_drawing;
    State m_state;
    std::vector<State> m_saved;
    std::vector<Object> m_objects;
    int m_used = 0;        // the places of m_objects from here on were never taken
    std::set<int> m_free;  // places below m_used emptied again
    BitmapReader m_bitmaps;
    qint64 m_detail = 0;
    QString m_refusal;  // why the file is refused, when a step found it too much to draw
};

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

void Player::addPath(QPainterPath path, bool fill, bool stroke)
{
    PathShape s;
    path.setFillRule(m_state.fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    s.path = std::move(path);
    if (stroke) {
        s.pen = pen();
        // A dashed line reaching far past the frame is drawn solid: its dashes, too many to
        // count, would be clipped away but for the part inside.
        const QRectF bounds = s.path.controlPointRect();
        const double reach = 16 * (m_drawing.size.width() + m_drawing.size.height());
        if (s.pen.style() != Qt::SolidLine && bounds.width() + bounds.height() > reach)
            s.pen.setStyle(Qt::SolidLine);
    }
    if (fill) {
        s.brush = brush();
        if (m_state.brush.style == 2 && m_state.bkMode == 2)
            s.hatchBack = m_state.bkColor;
    }
    if (s.pen.style() == Qt::NoPen && s.brush.style() == Qt::NoBrush)
        return;
    addShape(std::move(s));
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
    PathShape s;
    s.path.addRect(rect);
    s.brush = brush;
    addShape(std::move(s));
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
    if (m_used < int(m_objects.size()))
        return m_used++;
    if (m_objects.size() >= size_t(kMaxObjects))
        return -1;
    m_objects.emplace_back();
    return m_used++;
}

bool Player::readPoints(Record& r, qsizetype at, int count, QPolygonF& points)
{
    if (count < 0 || !r.has(6 + at, qsizetype(count) * 4))
        return false;
    spend(count);
    points.reserve(count);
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
    addPath(std::move(path), kind != 0);
}

void Player::text(const QString& s, double x, double y, const std::vector<double>& advances, const QRectF& opaque)
{
    if (!mapped())
        return;
    if (opaque.isValid())
        fillRect(opaque, QBrush(m_state.bkColor));
    if (s.isEmpty())
        return;
    // A letter's outline is some dozens of points.
    spend(qint64(s.size()) * 64);
    const FontObject& f = m_state.font;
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
    TextShape t;
    t.scaleY = em / kTextReference;
    t.scaleX = t.scaleY;
    if (f.width > 0) {
        // The width the file asks for against the font's own average letter width.
        const double natural = fm.averageCharWidth() * t.scaleY;
        if (natural > 0)
            t.scaleX = t.scaleY * std::clamp(f.width * std::abs(sx()) / natural, 0.05, 20.0);
    }
    if (!(t.scaleX > 0) || !(t.scaleY > 0) || !std::isfinite(t.scaleX) || !std::isfinite(t.scaleY))
        return;

    // The letters at the file's places when it gives them, else at the font's own advances.
    const bool placed = advances.size() >= size_t(s.size());
    double width = 0;
    if (placed) {
        for (qsizetype i = 0; i < s.size(); ++i)
            width += advances[size_t(i)];
        width /= t.scaleX;
    } else {
        width = fm.horizontalAdvance(s);
    }
    const int align = m_state.textAlign;
    const double left = (align & 6) == 6 ? -width / 2 : (align & 6) == 2 ? -width : 0;
    const double baseline = (align & 24) == 24 ? 0 : (align & 24) == 8 ? -fm.descent() : fm.ascent();
    if (placed) {
        double at = left;
        for (qsizetype i = 0; i < s.size(); ++i) {
            t.letters.addText(at, baseline, font, QString(s[i]));
            at += advances[size_t(i)] / t.scaleX;
        }
    } else {
        t.letters.addText(left, baseline, font, s);
    }
    t.cell = QRectF(left, baseline - fm.ascent(), width, fm.ascent() + fm.descent());
    t.at = map(x, y);
    t.angle = f.escapement / 10.0;
    t.color = m_state.textColor;
    if (m_state.bkMode == 2)
        t.back = m_state.bkColor;
    addShape(std::move(t));
}

void Player::clipTo(const QPainterPath& area, bool exclude)
{
    QPainterPath frame;
    frame.addRect(QRectF(QPointF(0, 0), m_drawing.size));
    const QPainterPath current = m_state.clip ? *m_state.clip : frame;
    if (current.elementCount() + area.elementCount() > kMaxClipElements) {
        refuse(QStringLiteral("The picture clips its drawing more finely than the program follows."));
        return;
    }
    m_state.clip = std::make_shared<const QPainterPath>(exclude ? current.subtracted(area) : current.intersected(area));
}

QPainterPath Player::readRegion(Record& r)
{
    // nextInChain, objectType, objectCount (4), regionSize, scanCount, maxScan, bounds (8),
    // then the scans: count, top, bottom, count / 2 pairs of left and right, count again.
    QPainterPath region;
    const int scans = r.i16(10);
    qsizetype at = 22;
    int rectangles = 0;
    for (int i = 0; i < scans && r.ok(); ++i) {
        const int count = r.u16(at);
        const int top = r.i16(at + 2), bottom = r.i16(at + 4);
        if (count % 2 || !r.has(6 + at + 6, qsizetype(count) * 2 + 2)) {
            r.fail();
            break;
        }
        rectangles += count / 2;
        if (rectangles > kMaxRegionRectangles) {
            refuse(QStringLiteral("A region in the picture has more parts than the program draws."));
            break;
        }
        spend(count * 2);
        for (int k = 0; k < count; k += 2)
            region.addRect(QRectF(QPointF(r.i16(at + 6 + 2 * k), top), QPointF(r.i16(at + 8 + 2 * k), bottom)).normalized());
        at += 6 + qsizetype(count) * 2 + 2;
    }
    region.setFillRule(Qt::WindingFill);
    return region;
}

bool Player::bitmap(QByteArrayView dib, int usage, quint32 rop, QRectF target, QRect source,
                    bool dibOrigin, QString& error)
{
    QImage image = m_bitmaps.read(dib, usage, m_state.palette, error);
    if (image.isNull())
        return false;
    if (!mapped() || target.width() == 0 || target.height() == 0)
        return true;
    // StretchDIBits counts the source rows of a bottom-up bitmap from its last row.
    const bool bottomUp = dib.size() >= 12 && qFromLittleEndian<quint32>(dib.data()) != 12
                              ? qint32(qFromLittleEndian<quint32>(dib.data() + 8)) > 0
                              : true;
    QRect src = source;
    if (src.width() == 0 || src.height() == 0)
        src = image.rect();
    if (dibOrigin && bottomUp)
        src.moveTop(image.height() - src.top() - src.height());
    src = src.normalized().intersected(image.rect());
    if (src.isEmpty())
        return true;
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
        return true;
    default:
        break;
    }
    addShape(BitmapShape{std::move(image), target, QRectF(QPointF(0, 0), QSizeF(src.size())), m_state.stretchMode == 4});
    return true;
}

bool Player::play(Record& r, QString& error)
{
    const quint16 fn = r.function();
    switch (fn) {
    case 0x0201: {  // SETBKCOLOR
        U_COLORREF c{};
        U_WMRSETBKCOLOR_get(r.data(), &c);
        m_state.bkColor = QColor(c.Red, c.Green, c.Blue);
        break;
    }
    case 0x0209: {  // SETTEXTCOLOR
        U_COLORREF c{};
        U_WMRSETTEXTCOLOR_get(r.data(), &c);
        m_state.textColor = QColor(c.Red, c.Green, c.Blue);
        break;
    }
    case 0x0102: m_state.bkMode = r.u16(0); break;
    case 0x0106: m_state.fillMode = r.u16(0); break;
    case 0x0107: m_state.stretchMode = r.u16(0); break;
    case 0x012E: m_state.textAlign = r.u16(0); break;
    case 0x020B: {  // SETWINDOWORG
        U_POINT16 p{};
        U_WMRSETWINDOWORG_get(r.data(), &p);
        m_state.windowOrg = QPointF(p.x, p.y);
        break;
    }
    case 0x020C: {  // SETWINDOWEXT
        U_POINT16 p{};
        U_WMRSETWINDOWEXT_get(r.data(), &p);
        m_state.windowExt = QPointF(p.x, p.y);
        break;
    }
    case 0x020F: {  // OFFSETWINDOWORG
        U_POINT16 p{};
        U_WMROFFSETWINDOWORG_get(r.data(), &p);
        m_state.windowOrg += QPointF(p.x, p.y);
        break;
    }
    case 0x0410: {  // SCALEWINDOWEXT
        U_POINT16 denom{}, num{};
        U_WMRSCALEWINDOWEXT_get(r.data(), &denom, &num);
        if (denom.x && denom.y)
            m_state.windowExt = QPointF(m_state.windowExt.x() * num.x / denom.x, m_state.windowExt.y() * num.y / denom.y);
        break;
    }
    case 0x001E:  // SAVEDC
        if (m_saved.size() < size_t(kMaxSavedStates))
            m_saved.push_back(m_state);
        break;
    case 0x0127: {  // RESTOREDC: a negative number counts back from the last state saved
        const int n = r.i16(0);
        const qsizetype back = n < 0 ? -qsizetype(n) : qsizetype(m_saved.size()) - n + 1;
        if (back >= 1 && back <= qsizetype(m_saved.size())) {
            m_state = m_saved[size_t(qsizetype(m_saved.size()) - back)];
            m_saved.resize(size_t(qsizetype(m_saved.size()) - back));
        }
        break;
    }
    case 0x0214: {  // MOVETO
        U_POINT16 p{};
        U_WMRMOVETO_get(r.data(), &p);
        m_state.position = QPointF(p.x, p.y);
        break;
    }
    case 0x0213: {  // LINETO
        U_POINT16 p{};
        U_WMRLINETO_get(r.data(), &p);
        if (mapped()) {
            QPainterPath path(map(m_state.position.x(), m_state.position.y()));
            path.lineTo(map(p.x, p.y));
            addPath(std::move(path), false);
        }
        m_state.position = QPointF(p.x, p.y);
        break;
    }
    case 0x041B:    // RECTANGLE
    case 0x0418: {  // ELLIPSE
        U_RECT16 b{};
        if (fn == 0x041B)
            U_WMRRECTANGLE_get(r.data(), &b);
        else
            U_WMRELLIPSE_get(r.data(), &b);
        if (!mapped())
            break;
        QPainterPath path;
        const QRectF rect = mapRect(b.left, b.top, b.right, b.bottom);
        if (fn == 0x041B)
            path.addRect(rect);
        else
            path.addEllipse(rect);
        addPath(std::move(path), true);
        break;
    }
    case 0x061C: {  // ROUNDRECT
        int16_t w = 0, h = 0;
        U_RECT16 b{};
        U_WMRROUNDRECT_get(r.data(), &w, &h, &b);
        if (!mapped())
            break;
        QPainterPath path;
        path.addRoundedRect(mapRect(b.left, b.top, b.right, b.bottom), std::abs(w * sx()) / 2, std::abs(h * sy()) / 2);
        addPath(std::move(path), true);
        break;
    }
    case 0x0817: arcShape(r, 0); break;
    case 0x081A: arcShape(r, 1); break;
    case 0x0830: arcShape(r, 2); break;
    case 0x041F: {  // SETPIXEL
        U_COLORREF c{};
        U_POINT16 p{};
        U_WMRSETPIXEL_get(r.data(), &c, &p);
        if (mapped())
            fillRect(QRectF(map(p.x, p.y), QSizeF(kOnePixel, kOnePixel)), QBrush(QColor(c.Red, c.Green, c.Blue)));
        break;
    }
    case 0x0324:    // POLYGON
    case 0x0325: {  // POLYLINE
        QPolygonF points;
        if (!readPoints(r, 2, r.i16(0), points)) {
            error = damaged(QStringLiteral("a shape in it has more points than its record holds."));
            return false;
        }
        if (!mapped() || points.size() < 2)
            break;
        QPainterPath path;
        path.addPolygon(points);
        if (fn == 0x0324)
            path.closeSubpath();
        addPath(std::move(path), fn == 0x0324);
        break;
    }
    case 0x0538: {  // POLYPOLYGON
        const int polygons = r.u16(0);
        if (!r.has(6 + 2, qsizetype(polygons) * 2)) {
            error = damaged(QStringLiteral("a shape in it has more parts than its record holds."));
            return false;
        }
        QPainterPath path;
        qsizetype at = 2 + qsizetype(polygons) * 2;
        for (int i = 0; i < polygons; ++i) {
            QPolygonF points;
            if (!readPoints(r, at, r.u16(2 + 2 * i), points)) {
                error = damaged(QStringLiteral("a shape in it has more points than its record holds."));
                return false;
            }
            at += qsizetype(points.size()) * 4;
            path.addPolygon(points);
            path.closeSubpath();
        }
        if (mapped())
            addPath(std::move(path), true);
        break;
    }
    case 0x0521: {  // TEXTOUT: length, the text (padded to a word), y, x
        const int length = r.i16(0);
        const qsizetype padded = (qsizetype(std::max(length, 0)) + 1) / 2 * 2;
        const QByteArrayView bytes = r.bytes(2, std::max(length, 0));
        const int y = r.i16(2 + padded), x = r.i16(4 + padded);
        if (length < 0 || !r.ok()) {
            error = damaged(QStringLiteral("a text in it is longer than its record."));
            return false;
        }
        const QPointF at = m_state.textAlign & 1 ? m_state.position : QPointF(x, y);
        text(decodeText(bytes), at.x(), at.y(), {}, QRectF());
        break;
    }
    case 0x0A32: {  // EXTTEXTOUT: y, x, length, options, [rectangle], text, [advances]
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
                error = damaged(QStringLiteral("a text in it is longer than its record."));
                return false;
            }
        }
        if (length < 0 || !r.has(6 + at, length)) {
            error = damaged(QStringLiteral("a text in it is longer than its record."));
            return false;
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
        break;
    }
    case 0x02FA: {  // CREATEPENINDIRECT
        U_PEN pen{};
        U_WMRCREATEPENINDIRECT_get(r.data(), &pen);
        const int slot = freeSlot();
        if (slot < 0)
            break;
        Object& o = m_objects[size_t(slot)];
        o.kind = Object::Pen;
        o.pen.style = pen.Style;
        o.pen.width = qint16(pen.Widthw[0]);
        o.pen.color = colorRef(quint32(pen.Color.Red) | quint32(pen.Color.Green) << 8 | quint32(pen.Color.Blue) << 16
                                   | quint32(pen.Color.Reserved) << 24,
                               m_state.palette);
        break;
    }
    case 0x02FC: {  // CREATEBRUSHINDIRECT: style, colour, hatch
        const int slot = freeSlot();
        if (slot < 0)
            break;
        Object& o = m_objects[size_t(slot)];
        o.kind = Object::Brush;
        o.brush.style = r.u16(0);
        o.brush.color = colorRef(r.u32(2), m_state.palette);
        o.brush.hatch = r.u16(6);
        break;
    }
    case 0x0142: {  // DIBCREATEPATTERNBRUSH: style, colour usage, bitmap
        const int usage = r.u16(2);
        QImage pattern = m_bitmaps.read(r.rest(4), usage == 1 ? 1 : 0, m_state.palette, error);
        if (pattern.isNull())
            return false;
        const int slot = freeSlot();
        if (slot < 0)
            break;
        Object& o = m_objects[size_t(slot)];
        o.kind = Object::Brush;
        o.brush.style = 5;
        o.brush.pattern = std::move(pattern);
        break;
    }
    case 0x01F9: {  // CREATEPATTERNBRUSH (an old bitmap): a grey stands in for its pattern
        const int slot = freeSlot();
        if (slot < 0)
            break;
        Object& o = m_objects[size_t(slot)];
        o.kind = Object::Brush;
        o.brush.style = 3;
        break;
    }
    case 0x02FB: {  // CREATEFONTINDIRECT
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
        const int slot = freeSlot();
        if (slot < 0)
            break;
        Object& o = m_objects[size_t(slot)];
        o.kind = Object::Font;
        o.font = std::move(f);
        break;
    }
    case 0x00F7: {  // CREATEPALETTE: start, count, entries (flags, red, green, blue)
        const int count = r.u16(2);
        if (!r.has(6 + 4, qsizetype(count) * 4)) {
            error = damaged(QStringLiteral("a palette in it has more colours than its record holds."));
            return false;
        }
        const int slot = freeSlot();
        if (slot < 0)
            break;
        auto colors = std::make_shared<std::vector<QColor>>();
        colors->reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            colors->emplace_back(r.u8(4 + 4 * i + 1), r.u8(4 + 4 * i + 2), r.u8(4 + 4 * i + 3));
        Object& o = m_objects[size_t(slot)];
        o = Object{};
        o.kind = Object::Palette;
        o.palette = std::move(colors);
        break;
    }
    case 0x06FF: {  // CREATEREGION
        QPainterPath region = readRegion(r);
        if (!r.ok()) {
            error = damaged(QStringLiteral("a region in it is longer than its record."));
            return false;
        }
        const int slot = freeSlot();
        if (slot < 0)
            break;
        Object& o = m_objects[size_t(slot)];
        o = Object{};
        o.kind = Object::Region;
        o.region = std::move(region);
        break;
    }
    case 0x00F8:
    case 0x02FD:
    case 0x06FE: {  // old objects that only take a place in the table
        const int slot = freeSlot();
        if (slot >= 0)
            m_objects[size_t(slot)].kind = Object::Other;
        break;
    }
    case 0x012D: {  // SELECTOBJECT
        const quint16 index = r.u16(0);
        if (index >= m_objects.size())
            break;
        const Object& o = m_objects[index];
        switch (o.kind) {
        case Object::Pen: m_state.pen = o.pen; break;
        case Object::Brush: m_state.brush = o.brush; break;
        case Object::Font: m_state.font = o.font; break;
        case Object::Region:
            if (mapped()) {
                m_state.clip.reset();
                clipTo(QTransform(sx(), 0, 0, sy(), -m_state.windowOrg.x() * sx(), -m_state.windowOrg.y() * sy())
                           .map(o.region),
                       false);
            }
            break;
        default: break;
        }
        break;
    }
    case 0x0234: {  // SELECTPALETTE
        const quint16 index = r.u16(0);
        if (index < m_objects.size() && m_objects[index].kind == Object::Palette)
            m_state.palette = m_objects[index].palette;
        break;
    }
    case 0x01F0: {  // DELETEOBJECT
        const quint16 index = r.u16(0);
        if (index < m_objects.size() && m_objects[index].kind != Object::Empty) {
            m_objects[index] = Object{};
            m_free.insert(index);
        }
        break;
    }
    case 0x012C: {  // SELECTCLIPREGION: 0 clips nothing
        const quint16 index = r.u16(0);
        m_state.clip.reset();
        if (index && index < m_objects.size() && m_objects[index].kind == Object::Region && mapped())
            clipTo(QTransform(sx(), 0, 0, sy(), -m_state.windowOrg.x() * sx(), -m_state.windowOrg.y() * sy())
                       .map(m_objects[index].region),
                   false);
        break;
    }
    case 0x0416:    // INTERSECTCLIPRECT
    case 0x0415: {  // EXCLUDECLIPRECT
        U_RECT16 b{};
        if (fn == 0x0416)
            U_WMRINTERSECTCLIPRECT_get(r.data(), &b);
        else
            U_WMREXCLUDECLIPRECT_get(r.data(), &b);
        if (!mapped())
            break;
        QPainterPath area;
        area.addRect(mapRect(b.left, b.top, b.right, b.bottom));
        clipTo(area, fn == 0x0415);
        break;
    }
    case 0x0228:    // FILLREGION: region, brush
    case 0x012B: {  // PAINTREGION: region, with the brush selected
        const quint16 index = r.u16(0);
        if (index >= m_objects.size() || m_objects[index].kind != Object::Region || !mapped())
            break;
        QBrush fill = brush();
        if (fn == 0x0228) {
            const quint16 b = r.u16(2);
            if (b >= m_objects.size() || m_objects[b].kind != Object::Brush)
                break;
            const BrushObject keep = m_state.brush;
            m_state.brush = m_objects[b].brush;
            fill = brush();
            m_state.brush = keep;
        }
        PathShape s;
        s.path = QTransform(sx(), 0, 0, sy(), -m_state.windowOrg.x() * sx(), -m_state.windowOrg.y() * sy())
                     .map(m_objects[index].region);
        s.brush = fill;
        addShape(std::move(s));
        break;
    }
    case 0x061D: {  // PATBLT: rop, height, width, y, x
        U_POINT16 at{}, size{};
        uint32_t rop = 0;
        U_WMRPATBLT_get(r.data(), &at, &size, &rop);
        if (!mapped())
            break;
        patternFill(QRectF(map(at.x, at.y), map(at.x + size.x, at.y + size.y)).normalized(), rop);
        break;
    }
    case 0x0F43: {  // STRETCHDIB: rop, colour usage, source h, w, y, x, target h, w, y, x, bitmap
        const quint32 rop = r.u32(0);
        const int usage = r.u16(4);
        const int srcH = r.i16(6), srcW = r.i16(8), ySrc = r.i16(10), xSrc = r.i16(12);
        const int h = r.i16(14), w = r.i16(16), y = r.i16(18), x = r.i16(20);
        const QPointF a = map(x, y), b = map(x + w, y + h);
        if (!bitmap(r.rest(22), usage == 1 ? 1 : 0, rop, QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())),
                      QRect(xSrc, ySrc, srcW, srcH), true, error))
            return false;
        break;
    }
    case 0x0B41:    // DIBSTRETCHBLT
    case 0x0940: {  // DIBBITBLT
        // Without a bitmap (a record of the fixed size) the brush paints the rectangle.
        const bool stretch = fn == 0x0B41;
        const qsizetype fixed = stretch ? 20 : 16;
        const quint32 rop = r.u32(0);
        if (r.fieldBytes() <= fixed + 2) {
            const qsizetype at = stretch ? 14 : 10;
            const int h = r.i16(at), w = r.i16(at + 2), y = r.i16(at + 4), x = r.i16(at + 6);
            if (!mapped())
                break;
            patternFill(QRectF(map(x, y), map(x + w, y + h)).normalized(), rop);
            break;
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
        if (!bitmap(r.rest(fixed), 0, rop, QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())),
                      QRect(xSrc, ySrc, srcW, srcH), false, error))
            return false;
        break;
    }
    case 0x0D33: {  // SETDIBTODEV: colour usage, scan count, start scan, y src, x src, h, w, y, x
        const int usage = r.u16(0);
        const int h = r.i16(10), w = r.i16(12), y = r.i16(14), x = r.i16(16);
        const QPointF a = map(x, y), b = map(x + w, y + h);
        if (!bitmap(r.rest(18), usage == 1 ? 1 : 0, U_SRCCOPY, QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())),
                      QRect(), false, error))
            return false;
        break;
    }
    default:
        // Known records the picture does not need: the viewport (the frame is the viewport),
        // the mapping mode (the window maps onto the frame whatever the mode), palettes
        // animated, escapes, flood fills, old device bitmaps, text spacing.
        break;
    }
    if (!r.ok()) {
        error = damaged(QStringLiteral("a record in it is shorter than what it holds."));
        return false;
    }
    if (!m_refusal.isEmpty()) {
        error = m_refusal;
        return false;
    }
    return true;
}

// ---- Painting ------------------------------------------------------------------------------

void paintText(QPainter& p, const TextShape& t)
{
    p.save();
    p.translate(t.at);
    p.rotate(-t.angle);
    p.scale(t.scaleX, t.scaleY);
    if (t.back.isValid())
        p.fillRect(t.cell, t.back);
    p.fillPath(t.letters, t.color);
    p.restore();
}

void paintDrawing(const Drawing& d, QPainter& p, const QRectF& target)
{
    if (d.size.isEmpty())
        return;
    // The frame onto the target, clipped to the frame, then to the file's own clip.
    auto frame = [&](const QPainterPath* clip) {
        p.save();
        p.translate(target.topLeft());
        p.scale(target.width() / d.size.width(), target.height() / d.size.height());
        p.setClipRect(QRectF(QPointF(0, 0), d.size), Qt::IntersectClip);
        if (clip)
            p.setClipPath(*clip, Qt::IntersectClip);
    };
    const QPainterPath* clip = nullptr;
    frame(clip);
    for (const Shape& s : d.shapes) {
        if (s.clip.get() != clip) {
            clip = s.clip.get();
            p.restore();
            frame(clip);
        }
        if (const auto* path = std::get_if<PathShape>(&s.what)) {
            if (path->hatchBack.isValid())
                p.fillPath(path->path, path->hatchBack);
            p.setPen(path->pen);
            p.setBrush(path->brush);
            p.drawPath(path->path);
        } else if (const auto* text = std::get_if<TextShape>(&s.what)) {
            paintText(p, *text);
        } else if (const auto* bitmap = std::get_if<BitmapShape>(&s.what)) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, bitmap->smooth);
            p.drawImage(bitmap->target, bitmap->image, bitmap->source);
        }
    }
    p.restore();
}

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
    return QStringLiteral("The file is larger than the program reads (%1 MB).").arg(kMaxMetafileBytes >> 20);
}

MetafileRead ReadMetafile(QByteArrayView bytes, const QString& name)
{
    using namespace wmfplay;
    if (bytes.size() > kMaxMetafileBytes)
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
    struct Frame {
        const char* at;
        qsizetype size;
    };
    std::vector<Frame> records;
    std::optional<QPointF> firstExtent;
    QPointF originAtExtent;
    QPointF origin;
    int mapMode = U_MM_TEXT, mapModeAtExtent = U_MM_TEXT;
    bool sawEnd = false;
    for (const char* at = begin + headerBytes; at < end;) {
        if (end - at < 6)
            return fail(damaged(QStringLiteral("it ends inside a record.")));
        const quint32 words = qFromLittleEndian<quint32>(at);
        if (words < 3)
            return fail(damaged(QStringLiteral("a record in it has no size.")));
        const size_t size = U_WMRRECSAFE_get(at, end);
        if (!size)
            return fail(damaged(QStringLiteral("a record in it runs past the end of the file.")));
        Record r(at, qsizetype(size));
        const quint16 fn = r.function();
        const int minimum = minimumFieldBytes(fn);
        if (minimum < 0)
            return fail(damaged(QStringLiteral("it holds a record of a kind the program does not know (0x%1).")
                                    .arg(QString::number(fn, 16).toUpper().rightJustified(4, QLatin1Char('0')))));
        if (r.fieldBytes() < minimum)
            return fail(damaged(QStringLiteral("a record in it is shorter than what it holds.")));
        if (fn == 0x0000) {
            sawEnd = true;
            break;
        }
        if (qsizetype(records.size()) >= kMaxMetafileRecords)
            return fail(QStringLiteral("The picture has more records than the program draws (%1).").arg(kMaxMetafileRecords));
        if (fn == 0x0103)
            mapMode = r.u16(0);
        if (fn == 0x020B)
            origin = QPointF(r.i16(2), r.i16(0));
        if (fn == 0x020C && !firstExtent) {
            firstExtent = QPointF(r.i16(2), r.i16(0));
            originAtExtent = origin;
            mapModeAtExtent = mapMode;
        }
        records.push_back({at, qsizetype(size)});
        at += size;
    }
    if (!sawEnd)
        return fail(damaged(QStringLiteral("it ends before its last record.")));

    // The size, before anything is drawn.
    QPointF windowOrg, windowExt;
    double inches[2] = {0, 0};
    if (isPlaceable) {
        const double w = double(placeable.right) - placeable.left;
        const double h = double(placeable.bottom) - placeable.top;
        if (w == 0 || h == 0 || placeable.inch == 0)
            return fail(QStringLiteral("The picture in it has no size."));
        windowOrg = QPointF(std::min(placeable.left, placeable.right), std::min(placeable.top, placeable.bottom));
        windowExt = QPointF(std::abs(w), std::abs(h));
        inches[0] = std::abs(w) / placeable.inch;
        inches[1] = std::abs(h) / placeable.inch;
    } else {
        if (!firstExtent)
            return fail(QStringLiteral("The picture in it gives no size."));
        if (firstExtent->x() == 0 || firstExtent->y() == 0)
            return fail(QStringLiteral("The picture in it has no size."));
        windowOrg = originAtExtent;
        windowExt = *firstExtent;
        const double perInch = unitsPerInch(mapModeAtExtent);
        inches[0] = std::abs(firstExtent->x()) / perInch;
        inches[1] = std::abs(firstExtent->y()) / perInch;
    }
    const qint64 pixelsWide = std::max<qint64>(1, qint64(std::ceil(inches[0] * kPixelsPerInch - 1e-9)));
    const qint64 pixelsHigh = std::max<qint64>(1, qint64(std::ceil(inches[1] * kPixelsPerInch - 1e-9)));
    if (pixelsWide * pixelsHigh > kMaxPicturePixels)
        return fail(PictureTooLargeReason(pixelsWide, pixelsHigh));
    const QSizeF frame(inches[0] * kPageUnitsPerInch, inches[1] * kPageUnitsPerInch);

    qint64 pixelsLeft = kMaxPicturePixels;
    Player player(frame, windowOrg, windowExt, header.nObjects, pixelsLeft);
    for (const Frame& f : records) {
        Record r(f.at, f.size);
        QString error;
        if (!player.play(r, error))
            return fail(error);
    }
    auto drawing = std::make_shared<const Drawing>(player.take());
    MetafileRead read;
    read.drawing = std::make_shared<const VectorPicture>(
        name, frame, [drawing](QPainter& p, const QRectF& target) { paintDrawing(*drawing, p, target); });
    return read;
}

}  // namespace tv
