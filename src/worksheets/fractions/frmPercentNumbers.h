#pragma once
// The "Percent of Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPercentNumbers : public WorksheetForm {
public:
    explicit frmPercentNumbers(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
