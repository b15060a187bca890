#pragma once
// The "Ordering Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmOrdering : public WorksheetForm {
public:
    explicit frmOrdering(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
