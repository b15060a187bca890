#pragma once
// The "Fractions and Decimals" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsDecimals : public WorksheetForm {
public:
    explicit frmFractionsDecimals(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
