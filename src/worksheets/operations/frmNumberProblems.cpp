#include "worksheets/operations/frmNumberProblems.h"

namespace tv {

frmNumberProblems::frmNumberProblems(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmNumberProblems::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
