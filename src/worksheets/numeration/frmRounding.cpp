#include "worksheets/numeration/frmRounding.h"

namespace tv {

frmRounding::frmRounding(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmRounding::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
