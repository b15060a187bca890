#pragma once
// The "Equations: Single Variable, One Side" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmAlgebraEquations : public WorksheetForm {
public:
    explicit frmAlgebraEquations(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
