#include "worksheets/operations/frmMultipleOperations.h"

namespace tv {

frmMultipleOperations::frmMultipleOperations(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMultipleOperations::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
