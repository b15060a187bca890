#include "worksheets/measurement/frmMetricMeasure.h"

namespace tv {

frmMetricMeasure::frmMetricMeasure(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmMetricMeasure::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
