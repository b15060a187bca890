#include "worksheets/money/frmMoneyWords.h"

namespace tv {

frmMoneyWords::frmMoneyWords(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMoneyWords::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
