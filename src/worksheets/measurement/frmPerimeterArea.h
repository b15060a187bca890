#pragma once
// The "Perimeter and Area" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPerimeterArea : public WorksheetForm {
public:
    explicit frmPerimeterArea(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
