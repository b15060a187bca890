#pragma once
// The "Equivalent Fractions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsEquivalent : public WorksheetForm {
public:
    explicit frmFractionsEquivalent(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
