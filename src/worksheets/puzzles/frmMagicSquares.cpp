#include "worksheets/puzzles/frmMagicSquares.h"

namespace tv {

frmMagicSquares::frmMagicSquares(const WorksheetTypeInfo& type, QWidget* parent) : PuzzleForm(type, PuzzleSteps{.reloadDrawsNew = true}, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMagicSquares::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
