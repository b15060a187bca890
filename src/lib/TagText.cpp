#include "lib/TagText.h"

#include <algorithm>

namespace tv {

namespace {
constexpr QChar kSep = u'|';

bool isAsciiKeyChar(QChar c) { return c.unicode() < 0x80; }

char16_t upperAsciiKeyChar(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

// True when the item begins with the key, letter case aside. Keys are plain letters as a
// rule: those are compared here, anything else by Qt's case folding.
bool itemMatches(QStringView item, QStringView key)
{
    if (item.size() < key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar a = item[i], b = key[i];
        if (!isAsciiKeyChar(a) || !isAsciiKeyChar(b))
            return item.left(key.size()).compare(key, Qt::CaseInsensitive) == 0;
        if (upperAsciiKeyChar(a.unicode()) != upperAsciiKeyChar(b.unicode()))
            return false;
    }
    return true;
}

// The value part of an item: after its first "=", or the whole item without one.
QString itemValue(QStringView item)
{
    const qsizetype eq = item.indexOf(u'=');
    return (eq < 0 ? item : item.mid(eq + 1)).toString();
}

// The key as items store it: upper-case.
QString upperTagKey(QStringView key)
{
    if (!std::all_of(key.begin(), key.end(), isAsciiKeyChar))
        return key.toString().toUpper();
    QString upper(key.size(), Qt::Uninitialized);
    std::transform(key.begin(), key.end(), upper.begin(), [](QChar c) { return QChar(upperAsciiKeyChar(c.unicode())); });
    return upper;
}

// True when the item reads KEY=value already, KEY being the key upper-case; a key of plain
// letters is compared without making its upper-case text.
bool tagItemReads(QStringView item, QStringView key, QStringView value)
{
    if (!std::all_of(key.begin(), key.end(), isAsciiKeyChar)) {
        const QString upper = upperTagKey(key);
        return item.size() == upper.size() + 1 + value.size() && item.startsWith(upper) &&
               item[upper.size()] == u'=' && item.mid(upper.size() + 1) == value;
    }
    if (item.size() != key.size() + 1 + value.size() || item[key.size()] != u'=')
        return false;
    for (qsizetype i = 0; i < key.size(); ++i)
        if (item[i].unicode() != upperAsciiKeyChar(key[i].unicode()))
            return false;
    return item.mid(key.size() + 1) == value;
}

}  // namespace

void ParsedTag::setText(const QString& text)
{
    m_text = text;
    parse();
}

void ParsedTag::parse()
{
    m_items.clear();
    if (m_text.isEmpty())
        return;
    qsizetype start = 0;
    for (;;) {
        const qsizetype bar = m_text.indexOf(kSep, start);
        if (bar < 0) {
            m_items.push_back({start, m_text.size() - start});
            return;
        }
        m_items.push_back({start, bar - start});
        start = bar + 1;
    }
}

int ParsedTag::lastMatch(QStringView key) const
{
    for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i)
        if (itemMatches(itemAt(i), key))
            return i;
    return -1;
}

QStringView ParsedTag::itemAt(int i) const
{
    const Item& it = m_items[static_cast<std::size_t>(i)];
    return QStringView(m_text).mid(it.start, it.length);
}

QString ParsedTag::value(QStringView key) const
{
    const int m = lastMatch(key);
    return m < 0 ? QString() : itemValue(itemAt(m));
}

void ParsedTag::setValue(QStringView key, const QString& value)
{
    const int m = lastMatch(key);
    if (m >= 0 && tagItemReads(itemAt(m), key, value))
        return;
    const QString upper = upperTagKey(key);
    const qsizetype length = upper.size() + 1 + value.size();
    // A value (or key) holding the separator makes more than one item: split the text anew.
    const bool oneItem = !upper.contains(kSep) && !value.contains(kSep);
    if (m >= 0) {
        Item& it = m_items[static_cast<std::size_t>(m)];
        m_text.replace(it.start, it.length, upper + u'=' + value);
        if (!oneItem)
            return parse();
        // The items after the replaced one move by the change in its length.
        const qsizetype shift = length - it.length;
        it.length = length;
        for (std::size_t i = static_cast<std::size_t>(m) + 1; i < m_items.size(); ++i)
            m_items[i].start += shift;
        return;
    }
    const qsizetype start = m_text.size() + 1;
    m_text += kSep;
    m_text += upper;
    m_text += u'=';
    m_text += value;
    if (!oneItem)
        return parse();
    // An empty text had no items; the separator now leads an empty first one.
    if (m_items.empty())
        m_items.push_back({0, 0});
    m_items.push_back({start, length});
}

QString SetTagValueText(const QString& tag, QStringView key, const QString& value)
{
    ParsedTag t;
    t.setText(tag);
    t.setValue(key, value);
    return t.text();
}

QString GetTagValueText(QStringView tag, QStringView key)
{
    if (tag.isEmpty())
        return QString();
    // The last item the key matches, found from the end without splitting the text.
    qsizetype end = tag.size();
    for (;;) {
        const qsizetype bar = end > 0 ? tag.lastIndexOf(kSep, end - 1) : -1;
        const QStringView item = tag.mid(bar + 1, end - bar - 1);
        if (itemMatches(item, key))
            return itemValue(item);
        if (bar < 0)
            return QString();
        end = bar;
    }
}

}  // namespace tv
