#pragma once
// The "Table Drills: Addition and Multiplication" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmTableDrillsAM : public WorksheetForm {
public:
    explicit frmTableDrillsAM(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
