#pragma once
// The "Factors" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFactors : public WorksheetForm {
public:
    explicit frmFactors(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
