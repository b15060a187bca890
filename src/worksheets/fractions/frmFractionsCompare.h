#pragma once
// The "Comparing Fractions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsCompare : public WorksheetForm {
public:
    explicit frmFractionsCompare(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
