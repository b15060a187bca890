#include "worksheets/fractions/frmFractionsWholeDiv.h"

namespace tv {

frmFractionsWholeDiv::frmFractionsWholeDiv(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsWholeDiv::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
