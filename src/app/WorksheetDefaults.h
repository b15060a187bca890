#pragma once
// Per-type worksheet defaults: the look that a type's last closed window had (question
// font, lines, numbering, the whole header and footer set-up), kept in the settings store
// under "Worksheets/<key>/..." and read into every new window of the type. Option controls
// (ranges, operations, counts) are never kept here.

#include <QString>
#include <QStringList>

#include "app/SoundSettings.h"
#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"

namespace tv {

class Label;

// Default caption, visibility and canvas size of header/footer label i (0..9); caption 7
// is the program-wide copyright notice.
QString DefaultHeaderCaption(int i);
bool DefaultHeaderVisible(int i);
Single DefaultHeaderSize(int i);

// The settings key below which a type keeps its defaults ("...\Worksheets\<key>").
QString WorksheetDefaultsKey(const QString& worksheetKey);

// The header picture of a type with no picture of its own: the school house of the clip art
// beside the program, or none when that file is not there.
QString DefaultHeaderPicturePath();

// What reading a type's defaults did: the settings reset, as the teacher knows them, each once
// (app/SoundSettings.h), and the sentences that tell of header texts kept in part.
struct WorksheetDefaultsRead {
    QStringList reset;
    QStringList told;
};

// Fills the window's settings from the type's stored defaults, each value held to the values
// the program writes (`type`: the limits of the window's type). A missing or empty value
// gives the default; the question font's size and colour have none (the window keeps what it
// set before); a stored text that is no number gives the type's own. Label 7 always
// takes the program-wide copyright notice. A header text the editor could not have given
// keeps what it could.
WorksheetDefaultsRead QueryRegistryWorksheet(clsWorkSheetSettings& ws, const QString& worksheetKey,
                                             const TypeLimits& type = {});

// Writes the closing window's defaults under its type's key: font, lines and numbering
// from its settings, the header/footer general and picture settings, and the captions,
// visibility and print sizes of its header/footer labels as they stand on the page. The
// store file is written once, with every value; returns 0, or kRegistryAccessDenied when it
// could not be written (the file then keeps what it had).
int SaveWorksheetRegistry(const ElementArray<Label>& headerLabels, clsWorkSheetSettings& ws,
                          const QString& worksheetKey);

}  // namespace tv
