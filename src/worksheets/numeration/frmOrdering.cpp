#include "worksheets/numeration/frmOrdering.h"

namespace tv {

frmOrdering::frmOrdering(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmOrdering::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
