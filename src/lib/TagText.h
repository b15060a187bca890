#pragma once
// The tag text of an element: either a plain value or a list of KEY=value items joined by
// "|". The first item written into an empty tag gives a leading "|"; later new keys are
// appended and an existing key's item is replaced in place. Keys are stored upper-case and
// matched by prefix, case-insensitively: a key matches every item that begins with it, and
// the last such item wins (so "Answer" finds an AnswerColor item, "Print" a PrintWidth item
// that comes last). Values are returned from after the first "=".

#include <QString>

namespace tv {

// The tag with KEY=value written into it.
QString SetTagValueText(const QString& tag, const QString& key, const QString& value);
// The value of the last item matching the key; "" when the tag is empty or nothing matches.
QString GetTagValueText(const QString& tag, const QString& key);

}  // namespace tv
