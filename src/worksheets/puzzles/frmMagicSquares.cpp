#include "worksheets/puzzles/frmMagicSquares.h"

namespace tv {

frmMagicSquares::frmMagicSquares(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMagicSquares::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
