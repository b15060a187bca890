#pragma once
// The "Advanced Operations" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmAdvancedOps : public WorksheetForm {
public:
    explicit frmAdvancedOps(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
