#include "worksheets/numeration/frmBeforeAfter.h"

namespace tv {

frmBeforeAfter::frmBeforeAfter(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmBeforeAfter::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
