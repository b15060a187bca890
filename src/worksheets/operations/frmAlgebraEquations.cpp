#include "worksheets/operations/frmAlgebraEquations.h"

namespace tv {

frmAlgebraEquations::frmAlgebraEquations(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAlgebraEquations::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
