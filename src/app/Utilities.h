#pragma once
// Element tags and the small routines worksheet windows share. The tag rules are those of
// lib/TagText.h.

#include <QString>
#include <vector>

#include "lib/TagText.h"
#include "platform/page/Element.h"

class QComboBox;

namespace tv {

// Writes KEY=value into the element's tag and returns the new tag text.
QString SetTagValue(Element& element, const QString& key, const QString& value);
// The value of the last item matching the key; "" when the tag is empty or nothing matches.
QString GetTagValue(const Element& element, const QString& key);
// The same on a pointer; a missing element raises std::invalid_argument to the caller.
QString SetTagValue(Element* element, const QString& key, const QString& value);
QString GetTagValue(const Element* element, const QString& key);

// The letter that labels a position: 1 to 26 "A" to "Z", 27 "AA", 28 to 41 "a" to "n",
// anything else "".
QString GetLetter(int position);
// "an" before a word starting with a lower-case vowel, else "a".
QString GetArticle(const QString& word);
// The largest width among elements 1 to count of an element array; 0 when count < 1.
// Elements that are not loaded are skipped.
double GetMaxWidth(const ElementArray<>& array, int count);
// Rows needed for the questions at perRow a row (rounded up); 0 when perRow is 0.
int GetRowCount(int questions, int perRow);
// Line numbers of a list file for a message: "line 3", "lines 3 and 7", "lines 3, 7 and 9";
// past ten lines, the first ten and how many more.
QString LineNumbersText(const std::vector<int>& lines);
// True when the main window has an active worksheet window.
bool IsWorksheetOpen();
// Waits the given seconds while window events go on being processed.
void Pause(double seconds);
// True when the combo box's drop-down list is open.
bool IsComboBoxDropped(const QComboBox* combo);

}  // namespace tv
