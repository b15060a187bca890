#pragma once
// The "Counting Money" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMoneyCoinCount : public WorksheetForm {
public:
    explicit frmMoneyCoinCount(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
