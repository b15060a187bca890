#include "worksheets/operations/frmBasicOps.h"

namespace tv {

frmBasicOps::frmBasicOps(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmBasicOps::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
