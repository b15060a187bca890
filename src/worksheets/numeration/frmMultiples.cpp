#include "worksheets/numeration/frmMultiples.h"

namespace tv {

frmMultiples::frmMultiples(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMultiples::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
