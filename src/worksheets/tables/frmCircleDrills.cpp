#include "worksheets/tables/frmCircleDrills.h"

namespace tv {

frmCircleDrills::frmCircleDrills(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmCircleDrills::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
