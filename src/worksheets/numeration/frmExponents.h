#pragma once
// The "Exponents" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmExponents : public WorksheetForm {
public:
    explicit frmExponents(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
