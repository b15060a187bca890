#pragma once
// The "Angles" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmAngles : public WorksheetForm {
public:
    explicit frmAngles(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
