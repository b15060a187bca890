#pragma once
// The "Multiple Operations" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMultipleOperations : public WorksheetForm {
public:
    explicit frmMultipleOperations(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
