#pragma once
// Saving the current worksheet window to a worksheet file, opening a worksheet file into
// a new window, the list of the 15 most recently saved files, and the restore steps that
// a window runs on its open path.
//
// Saving writes the whole record in memory first and then replaces the file in one step,
// so a failed save leaves the previous file whole; it is reported, and the path joins the
// recent list and becomes the window's path only when the file was written. A damaged,
// truncated or foreign file is refused with a message before any window is made; one whose
// element records no window of its type has, or that names one element twice, is refused
// too, its window made and not kept. A setting the program never writes is reset to a value
// it writes on the open path (see app/SoundSettings.h), and the teacher is told once which:
// a question area that cannot stand or no longer fits the paper, margins and header is
// worked out again from them and the page laid out in it; a count, number per row or rows
// the page does not show are those of the page; header texts leave out characters no page
// prints; a check-box group that keeps one box checked and comes back with none takes the
// type's own states. When the number of questions was one the type cannot show, or a
// question part stands off the paper, the window makes a new set of questions from its
// options.

#include "app/WorksheetFile.h"
#include "app/WorksheetSettings.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tv {

class WorksheetForm;

inline constexpr int kRecentFileCount = 15;

// ---- Saving ---------------------------------------------------------------------------

// The record of the current worksheet window as file bytes (empty without a window).
QByteArray WriteWorksheetRecord();
// Saves the current worksheet window to its path, or through SaveWorksheetAs when it has
// none. True when the file was written.
bool SaveWorksheet();
// Asks for a file name, checks the free space, saves and remembers the path. False when
// cancelled or when the save failed.
bool SaveWorksheetAs();
// Writes the window's record to the path (the previous file stays whole when this fails).
// On failure *error (when given) says why. Does not touch the recent list or WS.
bool WriteWorksheetFile(WorksheetForm& form, const QString& path, QString* error = nullptr);

// ---- The recent-file list --------------------------------------------------------------

// Adds a path at the top of the recent-file list (unless it is in the list already) and
// stores the list without gaps and without files that have gone.
void AddToMRU(const QString& path);
// The stored list, newest first: the absolute paths of existing files among the 15
// positions, each once and in their order, then empty texts up to 15 entries. Positions
// that are empty or hold anything else are passed over. Reads only.
QStringList RecentFiles();
// Shows the list in the main window's Reopen menu; called with the 15 positions after
// each change. Returns the previous hook.
using RecentFilesMenuHook = std::function<void(const QStringList& positions)>;
RecentFilesMenuHook setRecentFilesMenuHook(RecentFilesMenuHook hook);

// ---- Opening --------------------------------------------------------------------------

// One worksheet file being opened: the record read from it, and what the open path of its
// window has had to set right so far. The open makes one and hands it to the window it makes,
// whose every step works on it; an open started while another waits on a message box (a file
// handed over by a second start of the program) has its own, and leaves the first one's alone.
struct WorksheetOpening {
    WorksheetFileRecord record{};
    QStringList reset{};        // settings reset, as the teacher knows them
    bool newQuestions = false;  // the questions cannot be shown as saved
    bool questionArea = false;  // the question area is worked out again from the header
    bool pageReset = false;     // the paper or margins the header and footer stand on were reset
    QString refused{};          // why the file's element records fit no window of its type
    // The file's question area top, and its counts as held to sound values, before the page
    // is laid out: the page lays itself out in as many to a row as the file's page had.
    double areaTop = 0;
    Integer questions = 0, perRow = 0, rows = 0;
};

// Opens a file into a new window: the path of the Reopen menu or of the command line
// when one is pending, else the one the Open dialog gives. Returns the new window, or
// nullptr when nothing was opened.
WorksheetForm* OpenWorksheet();
// Opens the file at the path (no dialog). A file that cannot be read, is damaged, or
// names no worksheet type gives a message and opens nothing.
WorksheetForm* OpenWorksheetFile(const QString& path);
// The record of the file opened last (kept until the next open; the open path of a window
// reads its own WorksheetOpening, never this).
const WorksheetFileRecord& OpenedWorksheetRecord();
// Loads a window made for a file's record (not loaded yet) by its open path, with
// IsOpeningFile set meanwhile, as the open of a file does before it shows the window; returns
// what the open path had to set right.
WorksheetOpening LoadWindowFromRecord(WorksheetForm& form, WorksheetFileRecord record);

// ---- The open path of a window ---------------------------------------------------------

// Each works on the file the window is being opened from (WorksheetForm::opening()), and does
// nothing in a window that is not being opened from one.
// The file's settings into the window's WS, each held to the values the program writes.
void ReadWorksheetSettings(WorksheetForm& form);
// The option controls, then the page elements, then the header and footer label settings
// from the restored header and footer labels; then the answers are hidden. A file with
// element records that no window of the type has restores nothing: the window is refused.
void RestoreWorksheetControls(WorksheetForm& form);
// The option controls alone. A box keeps the file's text wherever typing into the box gives
// it; a text that typing never gives (letters in a number box, more characters than the box
// takes) or a number of more figures than a box holds (app/SoundSettings.h) is damaged: the
// box takes its own text (that of a new window of the type), both ends of a range where one
// end is damaged, and is named where it stands among the settings reset. Every box of a
// check-box group is put back before the group is looked at; a group left with no box checked
// takes the states the window had (the type's own) and was reset.
void RestoreOptionControls(WorksheetForm& form);

// The fonts a file's font names are checked against (the main window's font list).
// Without a provider, the installed Western fonts.
using FontListProvider = std::function<QStringList()>;
FontListProvider setWorksheetFontListProvider(FontListProvider provider);

// Free space on the drive of a path, for tests of the save's space check (bytes; the
// default asks the volume). Returns the previous function.
using FreeSpaceProbe = std::function<double(const QString& drive)>;
FreeSpaceProbe setFreeSpaceProbe(FreeSpaceProbe probe);

}  // namespace tv
