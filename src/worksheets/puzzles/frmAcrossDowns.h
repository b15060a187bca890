#pragma once
// The "Across-Downs" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmAcrossDowns : public WorksheetForm {
public:
    explicit frmAcrossDowns(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
