#include "worksheets/fractions/frmFractionsMultDiv.h"

namespace tv {

frmFractionsMultDiv::frmFractionsMultDiv(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmFractionsMultDiv::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
