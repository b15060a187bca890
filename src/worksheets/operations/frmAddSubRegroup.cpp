#include "worksheets/operations/frmAddSubRegroup.h"

namespace tv {

frmAddSubRegroup::frmAddSubRegroup(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAddSubRegroup::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
