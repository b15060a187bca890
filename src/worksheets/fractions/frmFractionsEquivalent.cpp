#include "worksheets/fractions/frmFractionsEquivalent.h"

namespace tv {

frmFractionsEquivalent::frmFractionsEquivalent(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsEquivalent::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
