#include "worksheets/puzzles/frmSecretTrail.h"

namespace tv {

frmSecretTrail::frmSecretTrail(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmSecretTrail::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
