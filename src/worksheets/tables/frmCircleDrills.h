#pragma once
// The "Circle Drills" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmCircleDrills : public WorksheetForm {
public:
    explicit frmCircleDrills(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
