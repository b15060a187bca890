#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>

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

// Polylines whose drawing steps (a shape 1, a point 1) add up to `steps`.
QByteArray PolylineSteps(qint64 steps)
{
    return Inch([&](WmfWriter& w) {
        while (steps > 0) {
            const int points = int(std::min<qint64>(steps - 1, 32767));
            w.polyline(std::vector<QPoint>(size_t(points), QPoint(500, 500)));
            steps -= points + 1;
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
        {"bitmap pixels", Bitmap(8192, 4096), Bitmap(8192, 4097),
         "The bitmaps in it hold more than the program reads (33 million pixels)."},
    };
    static_assert(qint64(8192) * 4096 == kBitmapPixels);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MetafileRead at = ReadMetafile(c.at, QStringLiteral("at.wmf"));
        EXPECT_TRUE(at.drawing) << at.reason.toStdString();
        const MetafileRead past = ReadMetafile(c.past, QStringLiteral("past.wmf"));
        EXPECT_FALSE(past.drawing);
        EXPECT_TRUE(past.reason.contains(QString::fromUtf8(c.says))) << past.reason.toStdString();
    }
}

// A region costs its rectangles each time it is painted, not once when it is made, and a
// clip costs each time it is made: a file that paints or clips past what the program draws
// is refused, however few records that takes.
TEST(Metafile, EveryPaintOfARegionAndEveryClipCountsAgainstTheDrawing)
{
    using namespace test_metafile;
    // Made once (4 steps a rectangle), then painted: 48 paints come to 1,960,048 steps, 49
    // to 2,000,049, with the brush given (FILLREGION) or selected (PAINTREGION).
    auto painted = [](int paints, bool fill) { return tv::test::RegionPaintedManyTimes(10000, paints, fill); };
    // Each clip to a rectangle of the frame: 256 steps and the points of its outline.
    auto clipped = [](int clips) {
        return Inch([&](WmfWriter& w) {
            for (int i = 0; i < clips; ++i)
                w.record(0x0416, {900, 900, 100, 100});
        });
    };
    const struct {
        const char* name;
        QByteArray bytes;
        bool reads;
    } cases[] = {{"region painted 48 times", painted(48, false), true},
                 {"region painted 49 times", painted(49, false), false},
                 {"region filled 48 times", painted(48, true), true},
                 {"region filled 49 times", painted(49, true), false},
                 {"7,000 clips", clipped(7000), true},
                 {"8,000 clips", clipped(8000), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MetafileRead read = ReadMetafile(c.bytes, QStringLiteral("steps.wmf"));
        EXPECT_EQ(bool(read.drawing), c.reads) << read.reason.toStdString();
        if (!c.reads)
            EXPECT_EQ(read.reason, QStringLiteral("The picture has more detail than the program draws."));
    }
    // A region painted where the file puts it, however often: red down the left side only.
    const QImage img = ReadMetafile(painted(3, true), QStringLiteral("strip.wmf")).drawing->render(100, 100);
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
