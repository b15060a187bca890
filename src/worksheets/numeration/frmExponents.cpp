#include "worksheets/numeration/frmExponents.h"

namespace tv {

frmExponents::frmExponents(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmExponents::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
