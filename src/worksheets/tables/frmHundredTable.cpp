#include "worksheets/tables/frmHundredTable.h"

namespace tv {

frmHundredTable::frmHundredTable(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmHundredTable::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
