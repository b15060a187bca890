#include "worksheets/operations/frmQuickFacts.h"

namespace tv {

frmQuickFacts::frmQuickFacts(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmQuickFacts::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
