/*
 * Searches, cuts, counts and re-cases texts, with no state kept between calls. Each routine works
 * on its arguments alone and hands back a new text, a count or a yes or no. The searching loops
 * differ in where they resume after a hit, and that step decides whether hits may overlap.
 */
#include "lib/Strings.h"

#include <algorithm>

namespace tv {

namespace {
// Letters in the ANSI order the program has always used: "a" to "z", and "à" (224) upwards.
bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    // Capitals are not covered, so the caller has to pass lower-case text.
    return (u >= u'a' && u <= u'z') || u >= 224;
}
}  // namespace

QString CaseConvert(const QString& text, int mode)
{
    switch (mode) {
    case 1: return text.toLower();
    case 2: return text.toUpper();
    case 3: {
        const QString lower = text.toLower();
        QString out = lower;
        for (qsizetype i = 0; i < lower.size(); ++i) {
            // Looks at lower, not at out: a capital already written to out would not pass
            // isLetter, and "ab" would become "AB".
            const bool afterLetter = i > 0 && isLetter(lower.at(i - 1));
            if (!afterLetter)
                out[i] = lower.at(i).toUpper();
        }
        return out;
    }
    default: return QString();
    }
}

QString ReplaceString(const QString& text, const QString& search, const QString& replacement,
                      bool binaryCompare)
{
    if (search.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = binaryCompare ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString out = text;
    qsizetype p = out.indexOf(search, 0, cs);
    while (p >= 0) {
        out = out.left(p) + replacement + out.mid(p + search.size());
        // Resumes behind the inserted text, so replacing "a" by "aa" comes to an end.
        p = out.indexOf(search, p + replacement.size(), cs);
    }
    return out;
}

QString StripChars(const QString& text, const QString& ch)
{
    if (ch.size() != 1)
        return text;
    QString out = text;
    out.remove(ch.at(0), Qt::CaseSensitive);
    return out;
}

int CountOccurrences(const QString& text, const QString& search)
{
    if (search.isEmpty())
        return 0;
    int n = 0;
    for (qsizetype p = text.indexOf(search); p >= 0; p = text.indexOf(search, p + 1))
        ++n;
    return n;
}

QString CapitalizeFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

QString GetDigitsOnly(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

int CountDelimitedWords(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return 1;
    int n = 0;
    // Steps over the whole delimiter, so hits do not overlap: "aaa" split at "aa" counts one hit
    // and two fields.
    for (qsizetype p = text.indexOf(delimiter); p >= 0; p = text.indexOf(delimiter, p + delimiter.size()))
        ++n;
    return n + 1;
}

QString GetDelimitedWord(const QString& text, int n, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return text;
    const QChar d = delimiter.at(0);
    qsizetype start = 0;  // 0-based
    for (int i = 1; i < n; ++i) {
        const qsizetype p = text.indexOf(d, start);
        // With "a,b" and n = 3 the second step finds no comma, start returns to 0 and the result
        // is "a".
        start = p >= 0 ? p + 1 : 0;
    }
    const qsizetype p = text.indexOf(d, start);
    // A delimiter at position 0 does not end the field: for ",b" field 1 is the whole text.
    // Further on, two delimiters in a row give an empty field.
    const qsizetype end = (p < 0 || p == 0) ? text.size() : p;  // exclusive
    return end > start ? text.mid(start, end - start) : QString();
}

bool ContainsAlpha(const QString& text)
{
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || c == u'-'))
            return true;
    return false;
}

int CountWords(const QString& text)
{
    int n = 0;
    bool inWord = false;
    for (QChar c : text) {
        const bool blank = c == u' ';
        if (!blank && !inWord)
            ++n;
        inWord = !blank;
    }
    return n;
}

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString WithoutControlCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool gap = false;  // a control character that parts words since the last character kept
    for (QChar c : text) {
        if (c.category() != QChar::Other_Control) {
            // The blank is written only when the next character is kept, so gaps at either end
            // leave nothing and a run of them leaves one blank: "a", tab, line feed, "b" gives "a
            // b".
            if (gap && !out.isEmpty() && !out.endsWith(u' ') && c != u' ')
                out += u' ';
            gap = false;
            out += c;
        } else if (c.isSpace()) {
            gap = true;
        }
    }
    return out;
}

}  // namespace tv
