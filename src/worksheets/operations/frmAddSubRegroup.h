#pragma once
// The "Addition and Subtraction: Regrouping and Borrowing" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmAddSubRegroup : public WorksheetForm {
public:
    explicit frmAddSubRegroup(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
