#pragma once
// The "Adding and Subtracting Fractions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsAddSub : public WorksheetForm {
public:
    explicit frmFractionsAddSub(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
