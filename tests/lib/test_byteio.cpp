/*
 * Checks a little-endian writer and its reader: exact bytes for single fields, a round trip
 * through both, then short or false input. The data carries no type tags, so a reader has to ask
 * for fields in the order they were written. A read that fails leaves its output argument alone
 * and puts the reader in a failed state, so one look at the result after a chain of reads is
 * enough.
 */
#include "lib/ByteIO.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

TEST(LibByteIO, WriterLaysOutLittleEndianFields)
{
    // Each row gets its own writer, so the bytes show one field alone. 2178 is 0x0882 and comes
    // out as 82 08 00 00. Text is a 16-bit count followed by one code page byte per character: the
    // two characters of the last row give count 2, then e9 and 80, where UTF-8 would need five
    // bytes.
    struct Case { const char* what; std::function<void(ByteWriter&)> write; const char* bytes; };
    const Case cases[] = {
        {"i16 -2", [](ByteWriter& w) { w.writeI16(-2); }, "feff"},
        {"u16 65535", [](ByteWriter& w) { w.writeU16(65535); }, "ffff"},
        {"i32 2178", [](ByteWriter& w) { w.writeI32(2178); }, "82080000"},
        {"f32 8.25", [](ByteWriter& w) { w.writeF32(8.25f); }, "00000441"},
        {"f64 1.5", [](ByteWriter& w) { w.writeF64(1.5); }, "000000000000f83f"},
        {"true", [](ByteWriter& w) { w.writeBool16(true); }, "ffff"},
        {"false", [](ByteWriter& w) { w.writeBool16(false); }, "0000"},
        {"empty text", [](ByteWriter& w) { w.writeString(QString()); }, "0000"},
        {"text", [](ByteWriter& w) { w.writeString(QString::fromUtf8("\u00e9\u20ac")); }, "0200e980"},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        c.write(w);
        EXPECT_EQ(w.take().toHex(), QByteArray(c.bytes)) << c.what;
    }
}

TEST(LibByteIO, ReaderReadsWhatTheWriterWrote)
{
    ByteWriter w;
    w.writeI16(-300);
    // -70000 does not fit in 16 bits, so the upper two bytes matter here.
    w.writeI32(-70000);
    w.writeF32(0.1f);
    w.writeF64(-2.75);
    w.writeBool16(true);
    w.writeString(QStringLiteral("Name"));
    const QByteArray bytes = w.take();

    ByteReader r(bytes);
    qint16 a = 0;
    qint32 b = 0;
    float c = 0;
    double d = 0;
    bool e = false;
    QString f;
    // The && chain stops at the first failed read, leaving the later variables at their initial
    // values.
    EXPECT_TRUE(r.readI16(a) && r.readI32(b) && r.readF32(c) && r.readF64(d) && r.readBool16(e) && r.readString(f));
    EXPECT_EQ(a, -300);
    EXPECT_EQ(b, -70000);
    EXPECT_EQ(c, 0.1f);
    EXPECT_EQ(d, -2.75);
    EXPECT_TRUE(e);
    EXPECT_EQ(f, QStringLiteral("Name"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(r.ok());
}

TEST(LibByteIO, ReaderFailsAtTheEndAndStaysFailed)
{
    const QByteArray bytes = hex("0100" "ff");
    ByteReader r(bytes);
    qint16 v = 7;
    EXPECT_TRUE(r.readI16(v));
    EXPECT_EQ(v, 1);
    qint16 w = 7;
    EXPECT_FALSE(r.readI16(w));  // one byte left
    EXPECT_EQ(w, 7);
    EXPECT_FALSE(r.ok());
    // The unread ff byte no longer counts: a failed reader reports nothing left.
    EXPECT_EQ(r.remaining(), 0);
    QByteArray none;
    EXPECT_FALSE(r.readBytes(0, none));  // even an empty read fails once failed
}

TEST(LibByteIO, ReaderNeverTrustsATextLength)
{
    // Claims 0xFFFF bytes of text, holds three.
    const QByteArray bytes = hex("ffff" "414243");
    ByteReader r(bytes);
    QString text = QStringLiteral("kept");
    EXPECT_FALSE(r.readString(text));
    EXPECT_EQ(text, QStringLiteral("kept"));

    // An empty text at the very end of the data is fine.
    const QByteArray empty = hex("0000");
    ByteReader r2(empty);
    EXPECT_TRUE(r2.readString(text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(LibByteIO, CanHoldChecksCountsAgainstTheBytesLeft)
{
    const QByteArray bytes(10, '\0');
    ByteReader r(bytes);
    EXPECT_TRUE(r.canHold(5, 2));
    EXPECT_FALSE(r.canHold(6, 2));
    EXPECT_FALSE(r.canHold(-1, 2));
    // The product must not be allowed to wrap: in 64 bits this count times 92 would come out as
    // -92, which looks smaller than the 10 bytes left.
    EXPECT_FALSE(r.canHold(std::numeric_limits<qint64>::max(), 92));
    EXPECT_TRUE(r.canHold(0, 92));
}

TEST(LibByteIO, FieldsKeepTheirBytesAsTheBufferGrows)
{
    // Texts of every length up to 40 (some with a euro sign and a character the code page
    // lacks) between whole numbers, far past the first buffer.
    ByteWriter w;
    QByteArray expected;
    for (int i = 0; i < 3000; ++i) {
        const int length = i % 41;
        const char letter = static_cast<char>('a' + i % 26);
        QString text(length, QLatin1Char(letter));
        QByteArray bytes(length, letter);
        // The euro sign becomes the single byte 0x80 and the other character a question mark, so
        // the count grows by two.
        if (i % 7 == 0) {
            text += QString::fromUtf8("\u20AC\u4E2D");
            bytes += "\x80?";
        }
        w.writeString(text);
        w.writeI32(i * 7919);
        const quint32 n = quint32(i * 7919);
        // The expected bytes are put together by hand, low byte first, independently of the
        // writer.
        expected += char(bytes.size() & 0xFF);
        expected += char(bytes.size() >> 8);
        expected += bytes;
        for (int shift = 0; shift < 32; shift += 8)
            expected += char((n >> shift) & 0xFF);
    }
    EXPECT_EQ(w.size(), expected.size());
    EXPECT_EQ(w.take(), expected);
}

TEST(LibByteIO, OverlongTextIsCutAtTheLongestCount)
{
    ByteWriter w;
    // A 16-bit count cannot hold 70000. If it wrapped to 4464, the next read would land inside the
    // text instead of on the 7.
    w.writeString(QString(70000, QLatin1Char('x')));
    w.writeI16(7);  // what follows the text comes straight after its cut
    ByteReader r(w.bytes());
    QString back;
    ASSERT_TRUE(r.readString(back));
    EXPECT_EQ(back.size(), ByteWriter::kMaxStringBytes);
    qint16 next = 0;
    EXPECT_TRUE(r.readI16(next));
    EXPECT_EQ(next, 7);
    EXPECT_TRUE(r.atEnd());
}

}  // namespace
}  // namespace tv
