#include "worksheets/fractions/frmFractionsCompare.h"

namespace tv {

frmFractionsCompare::frmFractionsCompare(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsCompare::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
