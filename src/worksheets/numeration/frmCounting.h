#pragma once
// The "Counting Patterns" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmCounting : public WorksheetForm {
public:
    explicit frmCounting(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
