#include "worksheets/tables/frmTables.h"

namespace tv {

frmTables::frmTables(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmTables::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
