#include "worksheets/fractions/frmPercentNumbers.h"

namespace tv {

frmPercentNumbers::frmPercentNumbers(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPercentNumbers::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
