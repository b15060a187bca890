#pragma once
// The "Fraction Lines" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionLines : public WorksheetForm {
public:
    explicit frmFractionLines(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
