#pragma once
// The page set-up, header and footer, applier, per-type registry default and file-restore
// steps that a worksheet window runs on its new, open and reload paths. Each acts on the
// given window (the current worksheet window when the paths call it).
//
// The page routines themselves work on a WorksheetPage (app/HeaderFooter.h), the appliers
// on a window's elements and settings (app/Appliers.h), the defaults on the settings store
// (app/WorksheetDefaults.h); these are the windows' entry points to them.

#include <QString>

#include "app/WorksheetSettings.h"

namespace tv {

class WorksheetForm;

// Page defaults of a new worksheet (unless a file is being opened), window, panel and page
// sizes for the paper, toolbar styling, the header/footer elements, the question area
// across, and the two answer-key marks.
void SetupForm(WorksheetForm& form);
// Header and footer texts, fonts and rules, automatic riddle or quotation and date, the
// header picture and the header/footer layout (question area top, height and middles).
void SetupHdrFtr(WorksheetForm& form);
// Whether the header and footer settings `proposed` leave the window's questions half the
// paper at the sizes they ask for (the window is left as it is).
bool HeaderAndFooterFitThePaper(WorksheetForm& form, clsHdrFtr& proposed);
// The header picture from WS.HdrFtr.Picture (not for a window whose file was refused).
void SetupPicture(WorksheetForm& form);
// The header rows stacked again and the question area worked out from them.
void SetupWorksheetHeader(WorksheetForm& form);
// The header picture's box, the header rows and the footer placed again from the paper and
// margins as they stand, and the question area worked out from them (texts and sizes kept).
void PlaceHeaderAndFooter(WorksheetForm& form);
// An opened page's footer laid out again as the header editor lays it out, and the question
// area ended above its rule where it reaches lower.
void LayOutOpenedFooter(WorksheetForm& form);
// The question font, colours and lines applied to the page elements (header and footer
// elements are left alone).
void ApplyFontSettings(WorksheetForm& form);
void ApplyLineSettings(WorksheetForm& form);
// Question and answer colours only (the main window's font colour command).
void ApplyFontColors(WorksheetForm& form);
// The answer colour for the preference on the current worksheet window (0 red, 1 black,
// 2 its question colour).
Long GetAnswerColor(int preference);
// Shows or hides the answer-key mark (beside the header picture, or at the end of the
// header rules).
void ShowAnswerKeyImage(WorksheetForm& form, bool show);
// The type's stored defaults (font, numbering, lines, header/footer) under its key, held to
// the values the program writes; the teacher is told which were reset.
void QueryRegistryWorksheet(WorksheetForm& form, const QString& key);
// The window's font, lines, numbering and header/footer stored as the type's defaults. When
// the store cannot be written a message says so (once, until a save succeeds again).
void SaveWorksheetRegistry(WorksheetForm& form, const QString& key);
// Open path: the settings of the file record being opened into WS, and the option and
// page elements restored from it (defined with the worksheet files).
void ReadWorksheetSettings(WorksheetForm& form);
void RestoreWorksheetControls(WorksheetForm& form);

}  // namespace tv
