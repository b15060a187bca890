#pragma once
// The "Rounding Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmRounding : public WorksheetForm {
public:
    explicit frmRounding(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
