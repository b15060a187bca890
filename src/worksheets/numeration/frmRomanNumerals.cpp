#include "worksheets/numeration/frmRomanNumerals.h"

namespace tv {

frmRomanNumerals::frmRomanNumerals(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmRomanNumerals::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
