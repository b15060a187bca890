#include "worksheets/numeration/frmComparing.h"

namespace tv {

frmComparing::frmComparing(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmComparing::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
