#include "worksheets/operations/frmAdvancedOpsCurrency.h"

namespace tv {

frmAdvancedOpsCurrency::frmAdvancedOpsCurrency(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent) {}

// The questions of this type are not built yet: the page says so.
void frmAdvancedOpsCurrency::Questions() { ShowNotAvailableNotice(); }

}  // namespace tv
