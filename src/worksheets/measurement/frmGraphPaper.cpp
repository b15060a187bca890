#include "worksheets/measurement/frmGraphPaper.h"

namespace tv {

frmGraphPaper::frmGraphPaper(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmGraphPaper::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
