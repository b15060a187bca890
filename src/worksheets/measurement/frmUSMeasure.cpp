#include "worksheets/measurement/frmUSMeasure.h"

namespace tv {

frmUSMeasure::frmUSMeasure(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmUSMeasure::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
