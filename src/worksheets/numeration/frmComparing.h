#pragma once
// The "Comparing Numbers" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmComparing : public WorksheetForm {
public:
    explicit frmComparing(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
