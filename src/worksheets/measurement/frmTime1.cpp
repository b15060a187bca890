#include "worksheets/measurement/frmTime1.h"

namespace tv {

frmTime1::frmTime1(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmTime1::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
