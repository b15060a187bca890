#pragma once
// The "Hundred Table" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmHundredTable : public WorksheetForm {
public:
    explicit frmHundredTable(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
