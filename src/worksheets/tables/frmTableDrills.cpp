#include "worksheets/tables/frmTableDrills.h"

namespace tv {

frmTableDrills::frmTableDrills(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmTableDrills::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
