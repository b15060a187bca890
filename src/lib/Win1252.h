#pragma once
// Windows-1252 text, the code page of the text bytes in worksheet files. Every one of the
// 256 bytes maps to one character and back (the five bytes the code page leaves undefined
// map to the C1 control characters of the same number), so decoding and encoding again
// gives the same bytes. Characters outside the code page become "?".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tv::win1252 {

// The character that a byte stands for.
char16_t toUnicode(unsigned char byte);
// The byte for a character, or '?' when the code page has no such character.
unsigned char fromUnicode(char32_t ch);

QString decode(QByteArrayView bytes);
// One byte per character; a character outside the code page (a surrogate pair counts as
// one character) becomes a single '?'.
QByteArray encode(QStringView text);
// The same bytes written to out, which has room for text.size() bytes (never more are
// needed); returns how many were written.
qsizetype encodeInto(QStringView text, char* out);

}  // namespace tv::win1252
