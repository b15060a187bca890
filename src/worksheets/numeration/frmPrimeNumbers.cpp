#include "worksheets/numeration/frmPrimeNumbers.h"

namespace tv {

frmPrimeNumbers::frmPrimeNumbers(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPrimeNumbers::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
