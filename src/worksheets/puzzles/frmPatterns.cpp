#include "worksheets/puzzles/frmPatterns.h"

namespace tv {

frmPatterns::frmPatterns(const WorksheetTypeInfo& type, QWidget* parent) : PuzzleForm(type, PuzzleSteps{.adjustGenerates = false}, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPatterns::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
