#include "lib/TagText.h"

namespace tv {

namespace {
constexpr QChar kSep = u'|';

// True when the item begins with the key, letter case aside.
bool itemMatches(QStringView item, QStringView key)
{
    return item.size() >= key.size() && item.left(key.size()).compare(key, Qt::CaseInsensitive) == 0;
}

// The value part of an item: after its first "=", or the whole item without one.
QString itemValue(QStringView item)
{
    const qsizetype eq = item.indexOf(u'=');
    return (eq < 0 ? item : item.mid(eq + 1)).toString();
}

QString itemText(QStringView key, const QString& value)
{
    QString item = key.toString().toUpper();
    item.reserve(item.size() + 1 + value.size());
    item += u'=';
    item += value;
    return item;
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
    const QStringView text(m_text);
    for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i) {
        const Item& it = m_items[static_cast<std::size_t>(i)];
        if (itemMatches(text.mid(it.start, it.length), key))
            return i;
    }
    return -1;
}

QString ParsedTag::value(QStringView key) const
{
    const int m = lastMatch(key);
    if (m < 0)
        return QString();
    const Item& it = m_items[static_cast<std::size_t>(m)];
    return itemValue(QStringView(m_text).mid(it.start, it.length));
}

void ParsedTag::setValue(QStringView key, const QString& value)
{
    const QString item = itemText(key, value);
    const int m = lastMatch(key);
    if (m >= 0) {
        const Item& it = m_items[static_cast<std::size_t>(m)];
        m_text.replace(it.start, it.length, item);
    } else {
        m_text += kSep;
        m_text += item;
    }
    parse();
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
