#pragma once
// The "US Weights and Measures" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmUSMeasure : public WorksheetForm {
public:
    explicit frmUSMeasure(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
