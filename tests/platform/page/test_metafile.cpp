#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QPaintEngine>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/page/Metafile.h"
#include "platform/page/PageElements.h"
#include "support/wmf_clip_art.h"

using namespace tv;
using tv::test::WmfWriter;

// A placeable file takes its size from its box and units per inch, one without that header
// from its window extent (pixels); both draw their shapes, text and bitmap where they put them.
TEST(Metafile, ShapesTextAndBitmapWhereTheFilePutsThem)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        QSizeF size;
    } cases[] = {{"placeable.wmf", tv::test::PlaceableClipArt(), {144, 72}},
                 {"window.wmf", tv::test::WindowClipArt(), {1500, 750}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureFileRead read = ReadPictureFile(tv::test::WriteBytes(dir.filePath(c.name), c.bytes));
        ASSERT_TRUE(read.ok()) << read.reason.toStdString();
        ASSERT_TRUE(read.drawing);
        EXPECT_TRUE(read.image.isNull());
        EXPECT_EQ(read.naturalSize(), c.size);
        tv::test::ExpectClipArt(read.render({400, 200}), QRectF(0, 0, 400, 200));
        tv::test::ExpectClipArt(read.render({1000, 500}), QRectF(0, 0, 1000, 500));
    }
}

// A damaged file gives no picture and says what is wrong with it; nothing of it is drawn.
TEST(Metafile, DamagedFilesGiveNoPictureAndSayWhy)
{
    const QByteArray good = tv::test::PlaceableClipArt();
    const qsizetype firstRecord = 40;
    auto patch16 = [](QByteArray b, qsizetype at, quint16 v) {
        qToLittleEndian(v, b.data() + at);
        return b;
    };
    auto patch32 = [](QByteArray b, qsizetype at, quint32 v) {
        qToLittleEndian(v, b.data() + at);
        return b;
    };
    auto placeable = [](const std::function<void(WmfWriter&)>& records, QRect box = QRect(0, 0, 100, 100), int inch = 100) {
        WmfWriter w;
        records(w);
        return w.placeable(box, inch);
    };
    // Holes cut one by one out of what the picture clips to.
    const QByteArray finelyClipped = placeable([](WmfWriter& w) {
        for (int i = 0; i < 400; ++i) {
            const int x = 2 * (i % 40) + 1, y = 2 * (i / 40) + 1;
            w.record(0x0415, {y + 1, x + 1, y, x});
        }
        w.end();
    });
    const QImage bitmap(8, 8, QImage::Format_RGB32);
    const QByteArray dib = WmfWriter::dib(bitmap);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"cut in a record", good.left(good.size() - 40), "The file is damaged: a record in it runs past the end"},
        {"cut between records", good.left(good.size() - 6), "The file is damaged: it ends before its last record."},
        {"cut in the header", good.left(30), "The file is damaged: its header is cut short."},
        {"record size past the end", patch32(good, firstRecord, 0x7FFFFFF0), "a record in it runs past the end of the file."},
        {"record of no size", patch32(good, firstRecord, 0), "The file is damaged: a record in it has no size."},
        {"unknown record", patch16(good, firstRecord + 4, 0x0999), "a record of a kind the program does not know (0x0999)"},
        {"record size wrapping round past 4 GiB", patch32(good, firstRecord, 0x80000003),
         "The file is damaged: a record in it runs past the end of the file."},
        {"zero box", placeable([](WmfWriter& w) { w.end(); }, QRect(0, 0, 0, 100)), "The picture in it has no size."},
        {"zero units per inch", placeable([](WmfWriter& w) { w.end(); }, QRect(0, 0, 100, 100), 0),
         "The picture in it has no size."},
        {"zero window", WmfWriter().windowExt(0, 100).end().standard(), "The picture in it has no size."},
        {"window of no size in a placeable file",
         placeable([](WmfWriter& w) { w.windowExt(0, 0).rectangle(QRect(0, 0, 10, 10)).end(); }),
         "The picture in it has no size."},
        {"window scaled to no size",
         placeable([](WmfWriter& w) { w.record(0x0410, {1, 0, 1, 1}).rectangle(QRect(0, 0, 10, 10)).end(); }),
         "The picture in it has no size."},
        {"no window", WmfWriter().rectangle(QRect(0, 0, 10, 10)).end().standard(), "The picture in it gives no size."},
        {"not a header", patch16(good, 22 + 2, 12), "The file is damaged: its header is not that of a metafile."},
        {"polygon past its record",
         placeable([](WmfWriter& w) { w.record(0x0324, {40, 0, 0, 10, 10}).end(); }),
         "a shape in it has more points than its record holds."},
        {"text past its record", placeable([](WmfWriter& w) { w.record(0x0521, {300, 0x4241}).end(); }),
         "a text in it is longer than its record."},
        {"rectangle short", placeable([](WmfWriter& w) { w.record(0x041B, {10, 10}).end(); }),
         "a record in it is shorter than what it holds."},
        {"pen without its colour", placeable([](WmfWriter& w) { w.record(0x02FA, {0, 1, 0, 0x00FF}).end(); }),
         "The file is damaged: a record in it is shorter than what it holds."},
        {"bitmap cut short", placeable([&](WmfWriter& w) { w.record(0x0F43, {0x20, 0xCC, 0, 8, 8, 0, 0, 10, 10, 0, 0}, dib.left(60)).end(); }),
         "a bitmap in it is cut short."},
        {"bitmap of an unknown kind",
         placeable([&](WmfWriter& w) { w.record(0x0F43, {0x20, 0xCC, 0, 8, 8, 0, 0, 10, 10, 0, 0}, patch16(dib, 14, 7)).end(); }),
         "a bitmap in it is of a kind the program does not know."},
        {"clipped too finely", finelyClipped, "The picture clips its drawing more finely than the program follows."},
        {"bitmap too large",
         placeable([&](WmfWriter& w) {
             w.record(0x0F43, {0x20, 0xCC, 0, 8, 8, 0, 0, 10, 10, 0, 0}, patch32(patch32(dib, 4, 100000), 8, 100000)).end();
         }),
         "The bitmaps in it hold more than the program reads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MetafileRead read = ReadMetafile(c.bytes, QStringLiteral("damaged.wmf"));
        EXPECT_FALSE(read.drawing);
        EXPECT_TRUE(read.reason.contains(QString::fromUtf8(c.says))) << read.reason.toStdString();
    }
}

// Every kind of record the player keeps or draws reads, in a file whose window turns y up.
TEST(Metafile, EveryKindOfRecordReads)
{
    const MetafileRead read = ReadMetafile(tv::test::EveryRecordKind(), QStringLiteral("every.wmf"));
    ASSERT_TRUE(read.drawing) << read.reason.toStdString();
    EXPECT_EQ(read.drawing->size(), QSizeF(300, 225));
    // The region filled with the hatched brush on white lies at the bottom left, y being up.
    const QImage img = read.drawing->render(400, 300);
    int hatch = 0;
    for (int y = 200; y < 300; ++y)
        for (int x = 0; x < 100; ++x)
            hatch += img.pixelColor(x, y).blue() > 100 && img.pixelColor(x, y).red() < 60;
    EXPECT_GT(hatch, 300);

    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (!dir.isEmpty())
        read.drawing->render(800, 600).save(QString::fromLocal8Bit(dir) + QStringLiteral("/metafile_every_record.png"));
}

namespace test_metafile {

// A placeable file of 1000 x 1000 units (one inch) holding the records `records` writes.
QByteArray Inch(const std::function<void(WmfWriter&)>& records)
{
    WmfWriter w;
    records(w);
    return w.end().placeable(QRect(0, 0, 1000, 1000), 1000);
}

// Polylines drawn with a hairline pen, whose drawing steps (a shape kShapeCost, a point 1)
// add up to `steps`.
QByteArray PolylineSteps(qint64 steps)
{
    return Inch([&](WmfWriter& w) {
        w.pen(0, 1, 0x000000).select(0);
        while (steps > 0) {
            const int points = int(std::min<qint64>(steps - wmflimits::kShapeCost, 32767));
            w.polyline(std::vector<QPoint>(size_t(points), QPoint(500, 500)));
            steps -= points + wmflimits::kShapeCost;
        }
    });
}

// A file of `records` records that draw nothing (the end record not counted).
QByteArray Records(int records)
{
    return Inch([&](WmfWriter& w) {
        for (int i = 0; i < records; ++i)
            w.record(0x0035, {});
    });
}

// A file of exactly `bytes` bytes: one escape record takes up the room.
QByteArray FileOfBytes(qint64 bytes)
{
    const qint64 frame = Inch([](WmfWriter&) {}).size() + 6;  // the headers, the end, an escape's head
    return Inch([&](WmfWriter& w) { w.record(0x0626, {}, QByteArray(qsizetype(bytes - frame), '\0')); });
}

// One bitmap of one bit to a pixel, `width` x `height` pixels, stretched onto the picture.
QByteArray Bitmap(int width, int height)
{
    QByteArray dib;
    for (quint32 v : {40u, quint32(width), quint32(height)})
        WmfWriter::put32(dib, v);
    WmfWriter::put16(dib, 1);
    WmfWriter::put16(dib, 1);
    for (int i = 0; i < 6; ++i)
        WmfWriter::put32(dib, 0);
    WmfWriter::put32(dib, 0x000000);
    WmfWriter::put32(dib, 0xFFFFFF);
    const qint64 stride = (qint64(width) + 31) / 32 * 4;
    dib += QByteArray(qsizetype(stride * height), '\x55');
    return Inch([&](WmfWriter& w) {
        w.record(0x0F43, {0x20, 0xCC, 0, height & 0x7FFF, width & 0x7FFF, 0, 0, 1000, 1000, 0, 0}, dib);
    });
}

}  // namespace test_metafile

// Each limit of the reader holds at its figure and refuses the file just past it, with the
// reason in words.
TEST(Metafile, EveryLimitReadsAtItsFigureAndRefusesPastIt)
{
    using namespace test_metafile;
    using namespace tv::wmflimits;
    // A clip made of a region: the frame's outline and the region's, five points to a
    // rectangle, make exactly the most points an outline may have with 199 rectangles.
    auto regionClip = [](int rectangles) {
        return Inch([&](WmfWriter& w) {
            w.region(rectangles);
            w.select(0).rectangle(QRect(0, 0, 500, 500));
        });
    };
    static_assert(5 + 5 * 199 == kClipPoints);
    const struct {
        const char* name;
        QByteArray at, past;
        const char* says;
    } cases[] = {
        {"file bytes", FileOfBytes(kFileBytes), FileOfBytes(kFileBytes + 2),
         "The file is larger than the program reads (32 MB)."},
        {"records", Records(kRecords), Records(kRecords + 1),
         "The picture has more records than the program draws (250000)."},
        {"drawing steps", PolylineSteps(kDrawingSteps), PolylineSteps(kDrawingSteps + 1),
         "The picture has more detail than the program draws."},
        {"region rectangles", Inch([](WmfWriter& w) { w.region(kRegionRectangles); }),
         Inch([](WmfWriter& w) { w.region(kRegionRectangles + 1); }),
         "A region in the picture has more parts than the program draws."},
        {"clip points", regionClip(199), regionClip(200),
         "The picture clips its drawing more finely than the program follows."},
        {"bitmap pixels", Bitmap(2048, 1024), Bitmap(2048, 1025),
         "The bitmaps in it hold more than the program reads (2 million pixels)."},
    };
    static_assert(qint64(2048) * 1024 == kBitmapPixels);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MetafileRead at = ReadMetafile(c.at, QStringLiteral("at.wmf"));
        EXPECT_TRUE(at.drawing) << at.reason.toStdString();
        const MetafileRead past = ReadMetafile(c.past, QStringLiteral("past.wmf"));
        EXPECT_FALSE(past.drawing);
        EXPECT_TRUE(past.reason.contains(QString::fromUtf8(c.says))) << past.reason.toStdString();
    }
}

// Every costly thing a picture asks for is charged each time it asks, as wmflimits says: as
// many of each as the budget holds read, and one more is refused as too much to draw. The
// pictures are an inch across, shown at most 172 pixels across (the header box at display
// scale 2), so that the whole picture covers 172 x 172 pixels: 115 steps.
TEST(Metafile, EveryCostlyStepIsChargedAndTheBudgetHoldsAtItsFigure)
{
    using namespace test_metafile;
    using namespace tv::wmflimits;
    const qint64 wholePicture = 172 * 172 / kShownPixelsPerStep;
    static_assert(kShownHeight == 172);
    const QRect whole(0, 0, 1000, 1000);
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    auto noPen = [](WmfWriter& w) { w.record(0x02FA, {5, 0, 0, 0, 0}).select(0); };
    const struct {
        const char* name;
        qint64 each;  // the steps of one more
        qint64 first; // the steps before the first
        std::function<QByteArray(int)> make;
    } cases[] = {
        // Filled outlines: points once to draw and once to fill; a thousand points within a
        // unit's square cover no pixel to speak of.
        {"points of filled outlines", kShapeCost + 2 * 1000, 0,
         [&](int n) {
             return Inch([&](WmfWriter& w) {
                 noPen(w);
                 w.brush(0, 0x0000FF).select(1);
                 for (int i = 0; i < n; ++i)
                     w.polygon(std::vector<QPoint>(1000, QPoint(500, 500)));
             });
         }},
        // A pen 20 units across is 1.44 page units, 3.4 pixels: four steps more a point.
        {"points of lines wider than a pixel", kShapeCost + 100 + 100 * 4, 0,
         [&](int n) {
             return Inch([&](WmfWriter& w) {
                 w.pen(0, 20, 0x000000).select(0);
                 for (int i = 0; i < n; ++i)
                     w.polyline(std::vector<QPoint>(100, QPoint(500, 500)));
             });
         }},
        {"rectangles over the whole picture", kShapeCost + 5 + 5 + wholePicture, 0,
         [&](int n) {
             return Inch([&](WmfWriter& w) {
                 noPen(w);
                 w.brush(0, 0x0000FF).select(1);
                 for (int i = 0; i < n; ++i)
                     w.rectangle(whole);
             });
         }},
        // Letters 40 units high (7 pixels: their em squares cover less than a step), in one
        // font, and letters as high as the picture.
        {"letters", kLetterCost, kFontCost, [&](int n) { return tv::test::LongText(n); }},
        {"letters as high as the picture", kLetterCost + wholePicture, kFontCost,
         [&](int n) { return tv::test::LongText(n, false, 1000); }},
        {"fonts of other names", kFontCost + kLetterCost, 0, [&](int n) { return tv::test::ManyFontNames(n); }},
        {"bitmaps of a pixel on a unit's square", kBitmapCost, 0,
         [&](int n) {
             return Inch([&](WmfWriter& w) {
                 for (int i = 0; i < n; ++i)
                     w.stretchDib(QRect(i % 1000, 0, 1, 1), pixel);
             });
         }},
        {"bitmaps of a pixel over the whole picture", kBitmapCost + wholePicture, 0,
         [&](int n) {
             return Inch([&](WmfWriter& w) {
                 for (int i = 0; i < n; ++i)
                     w.stretchDib(whole, pixel);
             });
         }},
        // A region of 10,000 rectangles made once, then painted: each paint its rectangles
        // and the strip it covers, a tenth of the picture (17 x 172 pixels).
        {"paints of a region", kShapeCost + 10000 * kRectangleCost + 17 * 172 / kShownPixelsPerStep,
         10000 * kRectangleCost, [](int n) { return tv::test::RegionPaintedManyTimes(10000, n); }},
        {"fills of a region", kShapeCost + 10000 * kRectangleCost + 17 * 172 / kShownPixelsPerStep,
         10000 * kRectangleCost, [](int n) { return tv::test::RegionPaintedManyTimes(10000, n, true); }},
        // Each clip to a rectangle inside the picture: its cost and the five points of its
        // outline.
        {"clips", kClipCost + 5, 0,
         [](int n) {
             return Inch([&](WmfWriter& w) {
                 for (int i = 0; i < n; ++i)
                     w.record(0x0416, {900, 900, 100, 100});
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int most = int((kDrawingSteps - c.first) / c.each);
        const MetafileRead at = ReadMetafile(c.make(most), QStringLiteral("at.wmf"));
        EXPECT_TRUE(at.drawing) << most << ": " << at.reason.toStdString();
        const MetafileRead past = ReadMetafile(c.make(most + 1), QStringLiteral("past.wmf"));
        EXPECT_FALSE(past.drawing) << most + 1;
        EXPECT_EQ(past.reason, QStringLiteral("The picture has more detail than the program draws."));
    }
    // A region painted where the file puts it, however often: red down the left side only.
    const QImage img = ReadMetafile(tv::test::RegionPaintedManyTimes(10000, 3, true), QStringLiteral("strip.wmf"))
                           .drawing->render(100, 100);
    EXPECT_EQ(img.pixelColor(5, 50), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::white));
}

// Logical units say how large a picture is on paper, not how many pixels it takes: a window
// of 16,000 x 8,000 fine units, or a box of 30,000 units at one to the inch, reads and draws
// at the size it is shown at.
TEST(Metafile, LargeLogicalExtentsReadAndDrawAtTheSizeShown)
{
    WmfWriter fine;
    fine.mapMode(8).windowOrg(0, 0).windowExt(16000, 8000);
    fine.brush(0, 0x0000FF).select(0).record(0x02FA, {5, 0, 0, 0, 0}).select(1);  // red, no outline
    fine.rectangle(QRect(8000, 0, 8000, 8000)).end();
    WmfWriter wide;
    wide.brush(0, 0x0000FF).select(0).rectangle(QRect(15000, 0, 15000, 30000)).end();
    const struct {
        const char* name;
        QByteArray bytes;
        QSizeF size;
    } cases[] = {{"fine window", fine.standard(), {12000, 6000}},
                 {"box of 30,000 inches", wide.placeable(QRect(0, 0, 30000, 30000), 1), {30000 * 72.0, 30000 * 72.0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MetafileRead read = ReadMetafile(c.bytes, QStringLiteral("large.wmf"));
        ASSERT_TRUE(read.drawing) << read.reason.toStdString();
        EXPECT_EQ(read.drawing->size(), c.size);
        // The right half red, the left half white.
        const QImage img = read.drawing->render(160, 80);
        EXPECT_EQ(img.pixelColor(120, 40), QColor(Qt::red));
        EXPECT_EQ(img.pixelColor(40, 40), QColor(Qt::white));
    }
}

// The picture chooser, the header editor and the page each read the picture the teacher
// picked: the file is read once while it stays the same, and again when it changes. The
// screen keeps what it drew of a picture and shows it where the vectors would be.
TEST(Metafile, APictureIsReadOnceAndTheScreenShowsItWhereItsVectorsAre)
{
    QTemporaryDir dir;
    const QString path = tv::test::WriteBytes(dir.filePath(QStringLiteral("clip.wmf")), tv::test::PlaceableClipArt());
    const PictureFileRead first = ReadPictureFile(path);
    ASSERT_TRUE(first.drawing) << first.reason.toStdString();
    EXPECT_EQ(ReadPictureFile(path).drawing, first.drawing);
    tv::test::WriteBytes(path, tv::test::WindowClipArt());
    const PictureFileRead changed = ReadPictureFile(path);
    ASSERT_TRUE(changed.drawing) << changed.reason.toStdString();
    EXPECT_NE(changed.drawing, first.drawing);
    EXPECT_EQ(changed.naturalSize(), QSizeF(1500, 750));

    // Painted on the screen's kind of surface twice at one size, and at another.
    for (const QSize size : {QSize(400, 200), QSize(400, 200), QSize(600, 300)}) {
        SCOPED_TRACE(size.width());
        QPixmap screen(size);
        screen.fill(Qt::white);
        {
            QPainter p(&screen);
            first.drawing->paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        tv::test::ExpectClipArt(screen.toImage(), QRectF(QPointF(0, 0), QSizeF(size)));
    }
}

namespace test_metafile {

// A paint device that keeps the pen and the transform of every line painted on it.
class StrokeRecorder : public QPaintDevice {
public:
    struct Stroke {
        QPen pen;
        QTransform toDevice;
    };
    std::vector<Stroke> strokes;

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(StrokeRecorder& owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawPath(const QPainterPath&) override { stroke(); }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { stroke(); }
        void drawLines(const QLineF*, int) override { stroke(); }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    private:
        void stroke()
        {
            if (m_pen.style() != Qt::NoPen)
                m_owner.strokes.push_back({m_pen, m_transform});
        }
        StrokeRecorder& m_owner;
        QPen m_pen;
        QTransform m_transform;
    };
    mutable Engine m_engine{*const_cast<StrokeRecorder*>(this)};
};

// How far a transform stretches a length at most.
double Stretch(const QTransform& t)
{
    double most = 0;
    for (int k = 0; k < 360; ++k) {
        const double a = k * std::numbers::pi / 180;
        const QPointF d = t.map(QPointF(std::cos(a), std::sin(a))) - t.map(QPointF(0, 0));
        most = std::max(most, std::hypot(d.x(), d.y()));
    }
    return most;
}

}  // namespace test_metafile

// A line at most a device pixel across is drawn as a hairline, pixel by pixel, at any size,
// display scale, turn or stretch, dashed or solid: drawn to its width it would be outlined
// and filled, many times slower. A wider line keeps its width.
TEST(Metafile, LinesOfAPixelOrLessAreHairlinesAtEveryScale)
{
    using namespace test_metafile;
    // An inch across (72 page units): a solid line 1 unit wide, a dashed line of the file's
    // own hairline pen (width 0, a pixel of the screen the file was made on) and a line 200
    // units wide.
    WmfWriter w;
    w.pen(0, 1, 0x000000).select(0).polyline({QPoint(100, 100), QPoint(900, 200), QPoint(500, 900)});
    w.pen(1, 0, 0x0000FF).select(1).polyline({QPoint(100, 500), QPoint(900, 500)});
    w.pen(0, 200, 0x00FF00).select(2).polyline({QPoint(100, 800), QPoint(900, 800)});
    const MetafileRead read = ReadMetafile(w.end().placeable(QRect(0, 0, 1000, 1000), 1000), QStringLiteral("lines.wmf"));
    ASSERT_TRUE(read.drawing) << read.reason.toStdString();

    const struct {
        const char* name;
        QTransform view;
        QRectF target;
    } cases[] = {
        {"its own size", QTransform(), QRectF(0, 0, 72, 72)},
        {"200 pixels wide", QTransform(), QRectF(10, 10, 200, 200)},
        {"display scale 2", QTransform::fromScale(2, 2), QRectF(0, 0, 95.25, 95.25)},
        {"the printer's 300 dots to the inch", QTransform::fromScale(300.0 / 72, 300.0 / 72), QRectF(0, 0, 190, 129)},
        {"turned", QTransform().rotate(30), QRectF(50, 0, 100, 100)},
        {"stretched one way", QTransform(), QRectF(0, 0, 600, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeRecorder device;
        {
            QPainter p(&device);
            p.setTransform(c.view);
            read.drawing->paint(p, c.target);
        }
        ASSERT_EQ(device.strokes.size(), 3u);
        bool wide = false;
        for (const auto& s : device.strokes) {
            SCOPED_TRACE(s.pen.color().name().toStdString());
            if (s.pen.isCosmetic()) {
                EXPECT_EQ(s.pen.widthF(), 1);
            } else {
                EXPECT_GT(s.pen.widthF() * Stretch(s.toDevice), 1);
                wide |= s.pen.color() == QColor(Qt::green);
            }
        }
        EXPECT_TRUE(wide);
    }
}

// A line thinner than a device pixel is drawn a device pixel wide in its own colour, on the
// screen at display scales 1 and 2 as on the printer's page (300 dots to the inch): a red pen
// of one unit, a thousandth of an inch, is a tenth of a pixel on the screen, and drawn to its
// width it would show as a faint pink. Across each line, at ten places along it, the pixel
// nearest its middle is red, and nothing past the pixels next to it is touched.
TEST(Metafile, LinesThinnerThanAPixelAreAPixelWideInTheirColour)
{
    WmfWriter w;
    w.pen(0, 1, 0x0000FF).select(0);
    w.polyline({QPoint(100, 333), QPoint(1900, 333)});  // across
    w.polyline({QPoint(777, 100), QPoint(777, 900)});   // down
    const MetafileRead read = ReadMetafile(w.end().placeable(QRect(0, 0, 2000, 1000), 1000), QStringLiteral("red.wmf"));
    ASSERT_TRUE(read.drawing) << read.reason.toStdString();
    // The header picture's box as the screen shows it (a page unit is 4/3 of a pixel there),
    // and as the printer prints it (twice its page units, in points).
    const QSizeF shown(127, 63.5), printed(190.5, 95.25);
    const struct {
        const char* name;
        bool screen;
        double scale;  // device pixels to the unit painted in
        QSizeF size;
    } cases[] = {
        {"display scale 1", true, 1, shown},
        {"display scale 2", true, 2, shown},
        {"the printer's 300 dots to the inch", false, 300.0 / 72, printed},
    };
    // The picture a fraction of a pixel from the corner.
    const QPointF corner(3.3, 2.6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF target(corner, c.size);
        const QSize pixels = ((c.size + QSizeF(8, 8)) * c.scale).toSize();
        QImage img;
        if (c.screen) {
            QPixmap screen(pixels);
            screen.setDevicePixelRatio(c.scale);
            screen.fill(Qt::white);
            QPainter p(&screen);
            read.drawing->paint(p, target);
            p.end();
            img = screen.toImage();
        } else {
            img = QImage(pixels, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.scale(c.scale, c.scale);
            read.drawing->paint(p, target);
        }
        const double across = (corner.y() + 333.0 / 1000 * c.size.height()) * c.scale;
        const double down = (corner.x() + 777.0 / 2000 * c.size.width()) * c.scale;
        for (int k = 1; k <= 10; ++k) {
            // Five pixels across each line, the middle one nearest its middle.
            const int x = int((corner.x() + c.size.width() * (0.1 + 0.08 * k)) * c.scale);
            const int y = int((corner.y() + c.size.height() * (0.1 + 0.07 * k)) * c.scale);
            const struct {
                const char* line;
                int middle;
                std::function<QColor(int)> at;
            } lines[] = {{"across", int(across), [&](int d) { return img.pixelColor(x, int(across) + d); }},
                         {"down", int(down), [&](int d) { return img.pixelColor(int(down) + d, y); }}};
            for (const auto& l : lines) {
                SCOPED_TRACE(std::string(l.line) + " at " + std::to_string(k));
                int reddest = -1, touched = 0;
                for (int d = -2; d <= 2; ++d) {
                    const QColor px = l.at(d);
                    touched += px != QColor(Qt::white);
                    if (reddest < 0 || px.green() < l.at(reddest - 2).green())
                        reddest = d + 2;
                }
                const QColor red = l.at(reddest - 2);
                EXPECT_LE(std::abs(reddest - 2), 1);
                EXPECT_TRUE(red.red() > 230 && red.green() < 40 && red.blue() < 40) << red.name().toStdString();
                EXPECT_LE(touched, 2);
            }
        }
    }
}
