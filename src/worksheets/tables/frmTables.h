#pragma once
// The "Tables" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmTables : public WorksheetForm {
public:
    explicit frmTables(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
