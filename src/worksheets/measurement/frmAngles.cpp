#include "worksheets/measurement/frmAngles.h"

namespace tv {

frmAngles::frmAngles(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAngles::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
