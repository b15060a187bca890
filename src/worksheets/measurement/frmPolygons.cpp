#include "worksheets/measurement/frmPolygons.h"

namespace tv {

frmPolygons::frmPolygons(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPolygons::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
