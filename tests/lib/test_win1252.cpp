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

}  // namespace
}  // namespace tv
