#include "worksheets/tables/frmTableDrillsAM.h"

namespace tv {

frmTableDrillsAM::frmTableDrillsAM(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmTableDrillsAM::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
