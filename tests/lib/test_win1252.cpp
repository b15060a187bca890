#include "lib/Win1252.h"

#include <gtest/gtest.h>

#include <map>

namespace tv {
namespace {

TEST(LibWin1252, EveryByteDecodesAndEncodesBackToItself)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = win1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(win1252::encode(text), all);
}

TEST(LibWin1252, CharactersOfTheCodePage)
{
    struct Case { unsigned char byte; char16_t ch; };
    const Case cases[] = {
        {0x41, u'A'},    {0x80, u'\u20AC'}, {0x8A, u'\u0160'}, {0x92, u'\u2019'}, {0x96, u'\u2013'},
        {0x99, u'\u2122'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'},
        {0x81, u'\u0081'},  // undefined in the code page: kept as the C1 control of that number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win1252::toUnicode(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(win1252::fromUnicode(c.ch), c.byte) << int(c.byte);
    }
}

TEST(LibWin1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // U+0080 is a control that the code page does not carry (byte 0x80 is the euro sign).
    EXPECT_EQ(win1252::encode(QString::fromUtf8("a\u4E2Db\u0080")), QByteArray("a?b?"));
    // A character beyond the basic plane is one question mark, not two.
    EXPECT_EQ(win1252::encode(QString::fromUtf8("x\U0001F600y")), QByteArray("x?y"));
    // A lone surrogate half is one question mark too.
    QString lone = QStringLiteral("x");
    lone.append(QChar(0xD800));
    EXPECT_EQ(win1252::encode(lone), QByteArray("x?"));
}

TEST(LibWin1252, EveryCharacterEncodesToTheByteThatDecodesToItOrAQuestionMark)
{
    // The inverse of the decoder, made here.
    std::map<char16_t, char> byteOf;
    for (int b = 0; b < 256; ++b)
        byteOf[win1252::toUnicode(static_cast<unsigned char>(b))] = static_cast<char>(b);
    QString all;
    QByteArray expected;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const auto it = byteOf.find(static_cast<char16_t>(c));
        const char byte = it == byteOf.end() ? '?' : it->second;
        ASSERT_EQ(win1252::fromUnicode(c), static_cast<unsigned char>(byte)) << std::hex << quint32(c);
        all.append(QChar(static_cast<char16_t>(c)));
        expected.append(byte);
    }
    EXPECT_EQ(win1252::encode(all), expected);
}

// A typed text as a file keeps it: composed first, so an accent typed apart from its letter
// joins it where the code page has the pair as one character; what still has no byte is
// left out and named once, in order.
TEST(LibWin1252, TextsAreComposedAndWhatNoByteHoldsIsNamed)
{
    struct Case {
        QString text;
        const char* kept;
        QStringList notKept;
    };
    const Case cases[] = {
        {QStringLiteral("Plain ASCII?"), "Plain ASCII?", {}},
        {QString::fromUtf8("caf\u00e9 \u20ac5 \u2013 na\u00efve"), "caf\u00e9 \u20ac5 \u2013 na\u00efve", {}},
        {QString::fromUtf8("cafe\u0301"), "caf\u00e9", {}},  // e + combining acute: one byte
        {QString::fromUtf8("A = \u03c0r\u00b2 and \u221a2 \u2264 1.5, \u03c0"), "A = r\u00b2 and 2  1.5, ",
         {QString::fromUtf8("\u03c0"), QString::fromUtf8("\u221a"), QString::fromUtf8("\u2264")}},
        {QString::fromUtf8("x\U0001F600y"), "xy", {QString::fromUtf8("\U0001F600")}},
        {QString::fromUtf8("q\u0301"), "q", {QString::fromUtf8("\u0301")}},  // no composed form
        {QString::fromUtf8("\u2126"), "", {QString::fromUtf8("\u03a9")}},    // the ohm sign composes to omega
    };
    for (const Case& c : cases) {
        const win1252::KeptText k = win1252::keptInFile(c.text);
        EXPECT_EQ(k.text, QString::fromUtf8(c.kept)) << c.text.toStdString();
        EXPECT_EQ(k.notKept, c.notKept) << c.text.toStdString();
        EXPECT_EQ(win1252::decode(win1252::encode(k.text)), k.text) << c.text.toStdString();
    }
    // The cursor of an edit stays after what was typed.
    qsizetype cursor = 5;  // after the accent
    EXPECT_EQ(win1252::keptInFile(QString::fromUtf8("cafe\u0301 \u03c0!"), cursor).text, QString::fromUtf8("caf\u00e9 !"));
    EXPECT_EQ(cursor, 4);
}

TEST(LibWin1252, TheCharactersLeftOutAreNamed)
{
    const auto pi = QString::fromUtf8("\u03c0"), root = QString::fromUtf8("\u221a"), le = QString::fromUtf8("\u2264");
    EXPECT_EQ(win1252::notKeptText({pi}), QString::fromUtf8("\u03c0 cannot be kept in a worksheet file: it is left out."));
    EXPECT_EQ(win1252::notKeptText({pi, root, le}),
              QString::fromUtf8("\u03c0, \u221a and \u2264 cannot be kept in a worksheet file: they are left out."));
    // An accent or a blank alone shows nothing: named by its code.
    EXPECT_EQ(win1252::notKeptText({QString::fromUtf8("\u0301"), QString::fromUtf8("\u2003")}),
              QStringLiteral("U+0301 and U+2003 cannot be kept in a worksheet file: they are left out."));
    QStringList many;
    for (char16_t c = 0x4E00; c < 0x4E00 + 20; ++c)
        many << QString(QChar(c));
    EXPECT_TRUE(win1252::notKeptText(many).contains(QLatin1String(" and 8 other characters cannot be kept")));
}

}  // namespace
}  // namespace tv
