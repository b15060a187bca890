/*
 * Maps text between UTF-16 and the single bytes of the code page, and works out which characters
 * of a text have no byte. Both directions rest on the table for bytes 0x80 to 0x9F; the reverse
 * table for low characters is built from it at compile time, so the two cannot disagree.
 * keptInFile filters with the same mapping that encode uses, and its notKept list is what
 * notKeptText turns into a sentence.
 */
#include "lib/Win1252.h"

#include <algorithm>
#include <array>

namespace tv::win1252 {

namespace {

// Bytes 0x80 to 0x9F; everything else is the Latin-1 character of the same number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of each character below U+0100: the character's own number, but for U+0080 to
// U+009F, of which the code page keeps only the five it leaves undefined.
constexpr std::array<unsigned char, 256> kLowBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (std::size_t c = 0; c < bytes.size(); ++c) {
        const bool control = c >= 0x80 && c <= 0x9F;
        // An undefined byte stands in kHigh as its own number, so U+0081 keeps byte 0x81, while
        // U+0080, whose place holds the euro sign, gets '?'.
        bytes[c] = !control || kHigh[c - 0x80] == c ? static_cast<unsigned char>(c) : '?';
    }
    return bytes;
}();

}  // namespace

char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

unsigned char fromUnicode(char32_t ch)
{
    if (ch < kLowBytes.size())
        return kLowBytes[ch];
    // Only characters from U+0100 up arrive here, so the undefined entries cannot match. U+20AC is
    // found at index 0 and gives 0x80.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

qsizetype encodeInto(QStringView text, char* out)
{
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    char* o = out;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            *o++ = '?';
            // Skips the low half, so the pair yields one '?'. A surrogate without its partner goes
            // through fromUnicode and becomes '?' as well.
            ++i;
        } else {
            *o++ = static_cast<char>(fromUnicode(c));
        }
    }
    return o - out;
}

QByteArray encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    // The buffer has one byte for each UTF-16 unit; surrogate pairs need fewer, so the surplus is
    // cut off.
    out.truncate(encodeInto(text, out.data()));
    return out;
}

// '?' is also the answer for a missing character, so the real question mark has to be let through
// first.
bool keeps(char32_t ch) { return ch == U'?' || fromUnicode(ch) != '?'; }

KeptText keptInFile(QStringView text)
{
    KeptText out;
    bool plain = true;  // nothing to compose or leave out: the text stands
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            // Composing leaves a text of characters below 0x80 alone, and each of them has a byte,
            // so one higher character is enough to need the full pass.
            plain = false;
            break;
        }
    if (plain) {
        out.text = text.toString();
        return out;
    }
    // "e" followed by U+0301 becomes "é", which has a byte; uncomposed, the accent would be listed
    // as not kept.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    out.text.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate();
        if (!pair && keeps(c.unicode())) {
            out.text += c;
            continue;
        }
        const QString ch = pair ? composed.mid(i, 2) : QString(c);
        if (!out.notKept.contains(ch))
            out.notKept << ch;
        if (pair)
            ++i;
    }
    return out;
}

KeptText keptInFile(QStringView text, qsizetype& cursor)
{
    cursor = std::clamp<qsizetype>(cursor, 0, text.size());
    KeptText out = keptInFile(text);
    // The new cursor is the length of what is kept before it: in "aπb" a cursor at 2 moves to 1.
    // The limit matters when the cursor parts a letter from its accent: "a" alone is kept, but
    // with U+0304 it composes to "ā" and is dropped, leaving nothing to stand behind.
    cursor = std::min(keptInFile(text.first(cursor)).text.size(), out.text.size());
    return out;
}

QString notKeptText(const QStringList& notKept)
{
    // Named so that each shows: a character that draws nothing alone goes by its code.
    auto name = [](const QString& ch) {
        // Joins a surrogate pair into its one code point, so that the category is that of the
        // whole character.
        const char32_t code = QStringView(ch).toUcs4().value(0);
        switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
            return QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper();
        default:
            return ch;
        }
    };
    if (notKept.isEmpty())
        return {};
    constexpr qsizetype kNamed = 12;
    QStringList names;
    for (qsizetype i = 0; i < notKept.size() && i < kNamed; ++i)
        names << name(notKept.at(i));
    // Of 14 characters 12 are named and the list ends in "and 2 other characters".
    const qsizetype others = notKept.size() - names.size();
    QString list;
    if (others > 0)
        list = names.join(QLatin1String(", ")) +
               QStringLiteral(" and %1 other characters").arg(others);
    else if (names.size() == 1)
        list = names.front();
    else
        list = names.mid(0, names.size() - 1).join(QLatin1String(", ")) + QLatin1String(" and ") + names.back();
    const bool one = notKept.size() == 1;
    return QStringLiteral("%1 cannot be kept in a worksheet file: %2 left out.")
        .arg(list, one ? QStringLiteral("it is") : QStringLiteral("they are"));
}

}  // namespace tv::win1252
