#include "worksheets/fractions/frmPercentConversions.h"

namespace tv {

frmPercentConversions::frmPercentConversions(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPercentConversions::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
