#include "worksheets/fractions/frmFractionsDecimals.h"

namespace tv {

frmFractionsDecimals::frmFractionsDecimals(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsDecimals::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
