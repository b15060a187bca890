#pragma once
// The "Quick Facts" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmQuickFacts : public WorksheetForm {
public:
    explicit frmQuickFacts(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
