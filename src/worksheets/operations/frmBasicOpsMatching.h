#pragma once
// The "Basic Operations Match-Up" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmBasicOpsMatching : public WorksheetForm {
public:
    explicit frmBasicOpsMatching(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
