#include "worksheets/measurement/frmMeasuringShapes.h"

namespace tv {

frmMeasuringShapes::frmMeasuringShapes(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMeasuringShapes::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
