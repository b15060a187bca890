#include "worksheets/numeration/frmExpandedNotation.h"

namespace tv {

frmExpandedNotation::frmExpandedNotation(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmExpandedNotation::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
