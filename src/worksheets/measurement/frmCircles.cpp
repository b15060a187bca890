#include "worksheets/measurement/frmCircles.h"

namespace tv {

frmCircles::frmCircles(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmCircles::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
