#include "worksheets/puzzles/frmAcrossDowns.h"

namespace tv {

frmAcrossDowns::frmAcrossDowns(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAcrossDowns::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
