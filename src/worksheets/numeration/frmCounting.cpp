#include "worksheets/numeration/frmCounting.h"

namespace tv {

frmCounting::frmCounting(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmCounting::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
