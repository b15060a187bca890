#include "lib/TagText.h"

#include <QStringList>

namespace tv {

namespace {
const QChar kSep = QLatin1Char('|');

// Index of the last item that begins with the key (case-insensitive), or -1.
int lastMatch(const QStringList& items, const QString& upperKey)
{
    int found = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].left(upperKey.size()).toUpper() == upperKey)
            found = i;
    }
    return found;
}
}  // namespace

QString SetTagValueText(const QString& tag, const QString& key, const QString& value)
{
    const QString k = key.toUpper();
    const QString item = k + QLatin1Char('=') + value;
    if (!tag.isEmpty()) {
        QStringList items = tag.split(kSep);
        const int m = lastMatch(items, k);
        if (m >= 0) {
            items[m] = item;
            return items.join(kSep);
        }
    }
    return tag + kSep + item;
}

QString GetTagValueText(const QString& tag, const QString& key)
{
    if (tag.isEmpty())
        return QString();
    const QStringList items = tag.split(kSep);
    const int m = lastMatch(items, key.toUpper());
    if (m < 0)
        return QString();
    const QString& it = items[m];
    const int eq = it.indexOf(QLatin1Char('='));
    return eq < 0 ? it : it.mid(eq + 1);
}

}  // namespace tv
