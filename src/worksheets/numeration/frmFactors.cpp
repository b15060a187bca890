#include "worksheets/numeration/frmFactors.h"

namespace tv {

frmFactors::frmFactors(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFactors::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
