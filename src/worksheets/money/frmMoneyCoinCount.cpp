#include "worksheets/money/frmMoneyCoinCount.h"

namespace tv {

frmMoneyCoinCount::frmMoneyCoinCount(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMoneyCoinCount::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
