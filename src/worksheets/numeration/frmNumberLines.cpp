#include "worksheets/numeration/frmNumberLines.h"

namespace tv {

frmNumberLines::frmNumberLines(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmNumberLines::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
