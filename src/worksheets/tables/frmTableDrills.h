#pragma once
// The "Table Drills" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmTableDrills : public WorksheetForm {
public:
    explicit frmTableDrills(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
