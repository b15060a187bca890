#pragma once
// The "Scientific Notation" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmScNotation : public WorksheetForm {
public:
    explicit frmScNotation(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
