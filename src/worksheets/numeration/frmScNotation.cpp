#include "worksheets/numeration/frmScNotation.h"

namespace tv {

frmScNotation::frmScNotation(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmScNotation::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
