/*
 * Builds the money variant by passing true as the base's currency flag.
 */
#include "worksheets/operations/frmAdvancedOpsCurrency.h"

namespace tv {

frmAdvancedOpsCurrency::frmAdvancedOpsCurrency(const WorksheetTypeInfo& type, QWidget* parent)
    : frmAdvancedOps(type, true, parent)
{
}

}  // namespace tv
