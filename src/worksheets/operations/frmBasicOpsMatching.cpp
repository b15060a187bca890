#include "worksheets/operations/frmBasicOpsMatching.h"

namespace tv {

frmBasicOpsMatching::frmBasicOpsMatching(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmBasicOpsMatching::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
