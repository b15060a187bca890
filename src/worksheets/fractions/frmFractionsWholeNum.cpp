#include "worksheets/fractions/frmFractionsWholeNum.h"

namespace tv {

frmFractionsWholeNum::frmFractionsWholeNum(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsWholeNum::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
