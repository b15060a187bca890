#pragma once
// The "Prime Factors and Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPrimeNumbers : public WorksheetForm {
public:
    explicit frmPrimeNumbers(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
