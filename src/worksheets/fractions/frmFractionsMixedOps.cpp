#include "worksheets/fractions/frmFractionsMixedOps.h"

namespace tv {

frmFractionsMixedOps::frmFractionsMixedOps(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsMixedOps::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
