#pragma once
// The "Basic Facts and Operations" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmBasicOps : public WorksheetForm {
public:
    explicit frmBasicOps(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
