#pragma once
// The "Multiples" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMultiples : public WorksheetForm {
public:
    explicit frmMultiples(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
