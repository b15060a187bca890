#include "worksheets/numeration/frmFractionLines.h"

namespace tv {

frmFractionLines::frmFractionLines(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionLines::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
