#include "worksheets/fractions/frmFractionsAddSub.h"

namespace tv {

frmFractionsAddSub::frmFractionsAddSub(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsAddSub::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
