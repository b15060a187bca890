#include "worksheets/money/frmMoneyShopping.h"

namespace tv {

frmMoneyShopping::frmMoneyShopping(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMoneyShopping::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
