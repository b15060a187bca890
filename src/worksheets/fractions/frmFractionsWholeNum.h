#pragma once
// The "Multiplying Fractions and Whole Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsWholeNum : public WorksheetForm {
public:
    explicit frmFractionsWholeNum(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
