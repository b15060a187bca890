#include "worksheets/measurement/frmTime2.h"

namespace tv {

frmTime2::frmTime2(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmTime2::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
