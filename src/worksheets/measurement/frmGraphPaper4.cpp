#include "worksheets/measurement/frmGraphPaper4.h"

namespace tv {

frmGraphPaper4::frmGraphPaper4(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmGraphPaper4::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
