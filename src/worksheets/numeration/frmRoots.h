#pragma once
// The "Roots" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmRoots : public WorksheetForm {
public:
    explicit frmRoots(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
