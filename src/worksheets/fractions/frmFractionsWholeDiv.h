#pragma once
// The "Dividing Fractions and Whole Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsWholeDiv : public WorksheetForm {
public:
    explicit frmFractionsWholeDiv(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
