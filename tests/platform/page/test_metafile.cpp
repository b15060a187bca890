#include <gtest/gtest.h>

#include <QImage>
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
        {"huge extent", placeable([](WmfWriter& w) { w.end(); }, QRect(0, 0, 30000, 30000), 1),
         "The picture is 2880000 x 2880000 pixels, more than the program reads"},
        {"huge window", WmfWriter().windowExt(30000, 20000).end().standard(), "The picture is 30000 x 20000 pixels"},
        {"zero box", placeable([](WmfWriter& w) { w.end(); }, QRect(0, 0, 0, 100)), "The picture in it has no size."},
        {"zero units per inch", placeable([](WmfWriter& w) { w.end(); }, QRect(0, 0, 100, 100), 0),
         "The picture in it has no size."},
        {"zero window", WmfWriter().windowExt(0, 100).end().standard(), "The picture in it has no size."},
        {"no window", WmfWriter().rectangle(QRect(0, 0, 10, 10)).end().standard(), "The picture in it gives no size."},
        {"not a header", patch16(good, 22 + 2, 12), "The file is damaged: its header is not that of a metafile."},
        {"polygon past its record",
         placeable([](WmfWriter& w) { w.record(0x0324, {40, 0, 0, 10, 10}).end(); }),
         "a shape in it has more points than its record holds."},
        {"text past its record", placeable([](WmfWriter& w) { w.record(0x0521, {300, 0x4241}).end(); }),
         "a text in it is longer than its record."},
        {"rectangle short", placeable([](WmfWriter& w) { w.record(0x041B, {10, 10}).end(); }),
         "a record in it is shorter than what it holds."},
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
