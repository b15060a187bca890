#include "worksheets/operations/frmAdvancedOps.h"

namespace tv {

frmAdvancedOps::frmAdvancedOps(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAdvancedOps::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
