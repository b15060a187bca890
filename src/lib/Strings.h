#pragma once
// General text routines used by the word problems, the templates and the number boxes.
// Comparisons are exact on character codes unless a routine says otherwise; positions are
// 1-based where a routine takes one.

#include <QString>

namespace tv {

// Mode 1 lower case, 2 upper case, 3 proper case (every character whose predecessor is not a
// letter is upper-cased: "o'neil smith" -> "O'Neil Smith"); any other mode gives "".
QString CaseConvert(const QString& text, int mode);
// Replaces every occurrence of search; a replacement is never searched again. With
// binaryCompare false the search ignores case. An empty search text changes nothing.
QString ReplaceString(const QString& text, const QString& search, const QString& replacement,
                      bool binaryCompare);
// The text without every occurrence of the one character ch (a longer ch matches nothing).
QString StripChars(const QString& text, const QString& ch);
// Occurrences of search, overlapping ones included ("aa" occurs twice in "aaa"); 0 for "".
int CountOccurrences(const QString& text, const QString& search);
QString CapitalizeFirstLetter(const QString& text);
// Only the characters "0" to "9", in order.
QString GetDigitsOnly(const QString& text);
// Occurrences of the delimiter plus one (the empty text has one field).
int CountDelimitedWords(const QString& text, const QString& delimiter);
// Field n (from 1) of the text split at the delimiter's first character. Asking past the last
// field starts again from the first.
QString GetDelimitedWord(const QString& text, int n, const QString& delimiter);
// True when some character is neither a digit nor "-"; false for "".
bool ContainsAlpha(const QString& text);
// Runs of characters other than the blank " ".
int CountWords(const QString& text);
// Whether the text holds a control character (NUL, ESC, a tab or line break, the C1 codes):
// a character no page prints.
bool HasControlCharacter(const QString& text);
// The text without its control characters. One that stands between words (a tab, a line
// break) leaves a blank there, so that the words keep apart; the others leave nothing.
QString WithoutControlCharacters(const QString& text);

}  // namespace tv
