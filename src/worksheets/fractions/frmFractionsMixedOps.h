#pragma once
// The "Mixed Operations with Fractions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsMixedOps : public WorksheetForm {
public:
    explicit frmFractionsMixedOps(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
