#pragma once
// The "Before, After, Between" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmBeforeAfter : public WorksheetForm {
public:
    explicit frmBeforeAfter(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
