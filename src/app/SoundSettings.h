#pragma once
// The values the program writes for the settings a worksheet file keeps, and the step of the
// open path that holds an opened file to them. A value no version of the program writes (a
// paper of no size, a font size that is no number, more questions than the type holds) is
// replaced by the nearest value the program writes, or by the default where no value is
// near, and named, so that the teacher can be told once what was reset. The page is then
// never laid out from such a value, and a save writes sound values.
//
// The settings and their sound values stand in one table (SoundSettings.cpp), which every
// path that takes such a value in goes through: the open path, the per-type defaults read from
// the settings, and the option boxes that set the number of questions and the number per row.
// What a box takes the program saves and opens again without a word. The limits that differ by
// type come from what the type knows of itself: its most questions and the print size it
// starts from.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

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
    // The type has the "Questions Per Row:" box; without it the type decides its number per
    // row itself.
    bool perRowBox = false;
};

// Whole numbers from `least` to `most`.
struct WholeRange {
    int least = 0;
    int most = 0;
};

// The numbers of questions a page of the type holds (the count box takes 1 and more of them).
WholeRange QuestionCountRange(const TypeLimits& type);
// The numbers of questions to a row the "Questions Per Row:" box takes and a page is laid out
// in: 0 (the type's own number) up to the most questions of a page, no row holds more; in a
// type without the box, up to the most its own choice takes (10).
WholeRange QuestionsPerRowRange(const TypeLimits& type);
// Whether an option box may hold a text as a file gives it: no number of more than the
// fifteen whole figures a double holds exactly (no option takes one; the widest ranges take
// twelve), nor one past the double range. Texts that are no numbers are left to what the
// box takes typed, numbers within to the type's own rules for its ranges.
bool SoundBoxNumber(const QString& text);
// The canvas size of a header or footer text that the header editor offers nearest to `size`
// (print sizes "8" to "24"); `otherwise` for a size that is no size at all (none above 0).
float SoundHeaderTextSize(double size, float otherwise);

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

// A value the settings store holds, by its path below a key ("Page\Numbering" below a type's
// key); invalid when it holds none.
using StoredValue = std::function<QVariant(const QString& valuePath)>;

// Holds the per-type defaults read from the settings into ws (font, numbering, lines, the
// header and footer's settings, text sizes and fields shown) to the values the program writes,
// each judged as `stored` (the type's key) holds it: a number its field cannot take or a text
// that is no number is reset too. A font this computer does not have gives the default font.
// Returns the settings reset, as the teacher knows them, each once (a font named with the one
// used in its place).
QStringList KeepDefaultsSound(clsWorkSheetSettings& ws, const TypeLimits& type, const StoredValue& stored);

// Holds the preferences read from the settings at start-up (and the black-and-white printing
// among the printing defaults) to the choices the program offers, each judged as `stored` (the
// program's root) holds it: any other value takes its default. Returns the settings reset, as
// the teacher knows them, each once.
QStringList KeepProgramSettingsSound(OptionSettingsRecord& options, PrintSettingsRecord& print,
                                     const StoredValue& stored);

// Holds the paper and margins new worksheets take from the settings to what Page Setup
// takes: a paper it offers with its own sides, margins of 0.25 to 2 inches (the default's
// where a margin is no number). Returns the settings reset ("paper", "margins"), each once.
QStringList KeepPrintSettingsSound(PrintSettingsRecord& p);

// Adds names to a list of reset settings, each once (letter case aside), in order.
void AddResetSettings(QStringList& list, const QStringList& names);

}  // namespace tv
