#include "worksheets/numeration/frmPlaceValue.h"

namespace tv {

frmPlaceValue::frmPlaceValue(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmPlaceValue::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
