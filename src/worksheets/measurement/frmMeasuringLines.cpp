#include "worksheets/measurement/frmMeasuringLines.h"

namespace tv {

frmMeasuringLines::frmMeasuringLines(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMeasuringLines::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
