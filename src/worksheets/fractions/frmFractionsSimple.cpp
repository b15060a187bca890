#include "worksheets/fractions/frmFractionsSimple.h"

namespace tv {

frmFractionsSimple::frmFractionsSimple(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsSimple::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
