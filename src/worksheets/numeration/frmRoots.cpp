#include "worksheets/numeration/frmRoots.h"

namespace tv {

frmRoots::frmRoots(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmRoots::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
