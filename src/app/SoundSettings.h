#pragma once
// The values a worksheet file or the settings keep, in one table (SoundSettings.cpp): for each
// the name the teacher knows it by, the field that holds it, where the settings keep it (below
// the program's root or a type's key) and in which text form, what a missing one gives, and
// the values the program writes. Every path that takes such a value in or writes it out goes
// through the table, and reads each stored value once: the open path of a file, the per-type
// defaults a new window reads and its close writes, the preferences and printing defaults read
// at start-up and their writers, and the list of values the store keeps.
//
// A value no version of the program writes (a paper of no size, a font size that is no number,
// more questions than the type holds) is replaced by the nearest value the program writes, or
// by the type's own where no value is near (a colour past white is the type's own colour, not
// the white that would hide what it draws), and named, so that the teacher can be told once
// what was reset. The page is then never laid out from such a value, and a save writes sound
// values. A font this computer does not have gives the default font; a riddle kind or a script
// the program does not offer gives its default; a data file no longer there is left out.
//
// The count and per-row boxes take their limits from here too: what a box takes the program
// saves and opens again without a word. The limits that differ by type come from what the type
// knows of itself: its most questions and the print size it starts from.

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
// The most whole figures of a number an option box holds: the fifteen a double holds
// exactly (the widest ranges take twelve). A number box takes no more typed, and a file's box
// holding a larger number is damaged.
inline constexpr int kMostBoxFigures = 15;
// Whether an option box may hold a text as a file gives it: no number of more than
// kMostBoxFigures whole figures, nor one past the double range. Texts that are no numbers are
// left to what the box takes typed.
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

// What reading values of the settings store did.
struct StoredSettingsRead {
    // The settings reset, as the teacher knows them, each once, in table order (a font with the
    // one used in its place).
    QStringList reset;
    // The data files the settings name that are no longer there, each as "name list file
    // "<path>"".
    QStringList gone;
    // The paper or the margins were reset.
    bool pageReset = false;
    // The values reset or left out, by their paths below the key read ("Printing\BWPrinting"),
    // to be written back as they now stand.
    QStringList values;
};

// The defaults kept for a type below its key (`typeKey`, the full key path) read into ws, each
// value once: font, numbering, lines, the header and footer's settings, and the captions,
// sizes and shown states of its texts. A value the settings do not hold gives its default
// (the font's size and colour have none: the field keeps what the window set); each is held to
// the values the program writes, one that is no number taking the type's own.
StoredSettingsRead ReadTypeDefaults(clsWorkSheetSettings& ws, const TypeLimits& type, const QString& typeKey);
// Writes the type defaults of ws below the type's key, each value in its text form (the
// header texts' captions, sizes and shown states as ws holds them).
void WriteTypeDefaults(clsWorkSheetSettings& ws, const QString& typeKey);

// The preferences and printing defaults below the program's root (`rootKey`) read into the
// records, each value once, in the order the store has always been read: Printing, Options,
// Options\Panel, then the data files. A value missing, or one that is no number, gives its
// default; each is held to the values the program writes (the paper to one Page Setup offers
// with its own sides, the margins to 0.25 to 2 inches), and a data file no longer there is
// left out.
StoredSettingsRead ReadProgramSettings(OptionSettingsRecord& options, PrintSettingsRecord& print,
                                       const QString& rootKey);
// The program-wide values each writer writes: the paper and margins (Page Setup), the
// black-and-white choice (the Print dialog), the preferences and data files, the explorer
// panel, the footer notice.
enum class ProgramValues { PageSetup, BlackAndWhite, Options, Panel, Notice };
void WriteProgramSettings(OptionSettingsRecord options, PrintSettingsRecord print, const QString& rootKey,
                          ProgramValues which);
// Writes the program-wide values of the paths given (StoredSettingsRead::values).
void WriteProgramValues(OptionSettingsRecord options, PrintSettingsRecord print, const QString& rootKey,
                        const QStringList& valuePaths);
// Whether a key of the store ("Options/Panel/ExpandedNode3", "Worksheets/Tables/Font/Size")
// names a value of the table.
bool SoundSettingsValue(const QString& storeKey);

// Adds names to a list of reset settings, each once (letter case aside), in order.
void AddResetSettings(QStringList& list, const QStringList& names);

}  // namespace tv
