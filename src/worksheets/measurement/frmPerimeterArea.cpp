#include "worksheets/measurement/frmPerimeterArea.h"

namespace tv {

frmPerimeterArea::frmPerimeterArea(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPerimeterArea::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
