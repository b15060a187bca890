#pragma once
// The values the program writes for the settings a worksheet file keeps, and the step of the
// open path that holds an opened file to them. A value no version of the program writes (a
// paper of no size, a font size that is no number, more questions than the type holds) is
// replaced by the nearest value the program writes, or by the default where no value is
// near, and named, so that the teacher can be told once what was reset. The page is then
// never laid out from such a value, and a save writes sound values.
//
// The settings and their sound values stand in one table (SoundSettings.cpp); the limits that
// differ by type come from what the type knows of itself: its most questions and the print
// size it starts from.

#include <QString>
#include <QStringList>

#include "app/AppState.h"
#include "app/WorksheetSettings.h"

namespace tv {

// What a worksheet type knows of its own limits.
struct TypeLimits {
    // The most questions of the count box; 0 for a type without one (its count is its own).
    int maxQuestions = 0;
    // The canvas size a new window of the type starts with.
    float startFontSize = 8.25f;
    // The fewest questions a page of the type holds (0 where its options can ask for none).
    int leastQuestions = 1;
};

// What holding a file's settings to sound values did.
struct SoundSettingsResult {
    // The settings that were reset, as the teacher knows them, each once, in table order.
    QStringList reset;
    // The number of questions was one the type cannot show: the questions saved with it cannot
    // be shown as saved.
    bool countReset = false;
    // The question area was reset to the whole printable area below the top margin: the header
    // as restored must give it again.
    bool questionAreaReset = false;
    // The paper or the margins were reset: the header, the footer and the question area, which
    // stand on them, must be placed again.
    bool pageReset = false;
};

// Holds the settings an opened file brought into ws to the values the program writes.
// `newPage` is the page a new worksheet takes (its paper and margins stand in for values
// that are no numbers).
SoundSettingsResult KeepSettingsSound(clsWorkSheetSettings& ws, const TypeLimits& type,
                                      const PrintSettingsRecord& newPage);

// Holds the paper and margins new worksheets take from the settings to what Page Setup
// takes: a paper it offers with its own sides, margins of 0.25 to 2 inches (the default's
// where a margin is no number). Returns the settings reset ("paper", "margins"), each once.
QStringList KeepPrintSettingsSound(PrintSettingsRecord& p);

// Adds names to a list of reset settings, each once (letter case aside), in order.
void AddResetSettings(QStringList& list, const QStringList& names);

}  // namespace tv
