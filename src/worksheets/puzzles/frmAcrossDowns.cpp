#include "worksheets/puzzles/frmAcrossDowns.h"

namespace tv {

frmAcrossDowns::frmAcrossDowns(const WorksheetTypeInfo& type, QWidget* parent) : PuzzleForm(type, PuzzleSteps{.openLaysOut = false}, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAcrossDowns::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
