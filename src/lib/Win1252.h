#pragma once
// Windows-1252 text, the code page of the text bytes in worksheet files. Every one of the
// 256 bytes maps to one character and back (the five bytes the code page leaves undefined
// map to the C1 control characters of the same number), so decoding and encoding again
// gives the same bytes. Characters outside the code page become "?".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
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

// Whether the code page has a byte for the character ("?" has its own).
bool keeps(char32_t ch);

// A text as a worksheet file keeps it: composed first (Unicode NFC), so that a letter typed
// with a separate accent becomes the one character the code page has for it, then without
// the characters the code page still has no place for. `notKept` names those, each once, in
// the order they come (a character beyond the basic plane as one).
struct KeptText {
    QString text;
    QStringList notKept;
};
KeptText keptInFile(QStringView text);
// The same for a text being edited with its cursor at `cursor`: the cursor moves to where it
// stands in the text kept.
KeptText keptInFile(QStringView text, qsizetype& cursor);

// The sentence that tells a teacher which characters a worksheet file cannot keep and that
// they are left out: "π, √ and ≤ cannot be kept in a worksheet file: they are left out."
// Characters that show nothing by themselves (accents, blanks, joiners) are named by their
// code ("U+0301"); a long list names its first few and counts the rest.
QString notKeptText(const QStringList& notKept);

}  // namespace tv::win1252
