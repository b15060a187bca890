#pragma once
// The "Advanced Operations with Currency" worksheet window (key "AdvancedOpsCurrency"):
// the money variant of Advanced Operations. Amounts are drawn as whole numbers of cents
// and written in the user's currency form; multipliers and divisors are whole numbers;
// there are no decimal places to choose, no remainder or rounding options, and
// differences are never negative. Answers are exact amounts in the currency form.

#include "worksheets/operations/frmAdvancedOps.h"

namespace tv {

class frmAdvancedOpsCurrency : public frmAdvancedOps {
public:
    explicit frmAdvancedOpsCurrency(const WorksheetTypeInfo& type, QWidget* parent = nullptr);
};

}  // namespace tv
