#pragma once
// The "Money: Shopping" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMoneyShopping : public WorksheetForm {
public:
    explicit frmMoneyShopping(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
