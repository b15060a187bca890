#pragma once
// The tag text of an element: either a plain value or a list of KEY=value items joined by
// "|". The first item written into an empty tag gives a leading "|"; later new keys are
// appended and an existing key's item is replaced in place. Keys are stored upper-case and
// matched by prefix, case-insensitively: a key matches every item that begins with it, and
// the last such item wins (so "Answer" finds an AnswerColor item, "Print" a PrintWidth item
// that comes last). Values are returned from after the first "=".

#include <QString>
#include <QStringView>
#include <vector>

namespace tv {

// The tag with KEY=value written into it.
QString SetTagValueText(const QString& tag, QStringView key, const QString& value);
// The value of the last item matching the key; "" when the tag is empty or nothing matches.
QString GetTagValueText(QStringView tag, QStringView key);

// A tag kept split into its items, so that reading a value never splits the text again
// and writing one replaces its item in place.
class ParsedTag {
public:
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    QString value(QStringView key) const;
    void setValue(QStringView key, const QString& value);

private:
    struct Item {
        qsizetype start, length;
    };
    // The last item the key matches, or -1.
    int lastMatch(QStringView key) const;
    QStringView itemAt(int i) const;
    void parse();
    QString m_text;
    std::vector<Item> m_items;
};

}  // namespace tv
