#pragma once
// The "Number Problems" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmNumberProblems : public WorksheetForm {
public:
    explicit frmNumberProblems(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
