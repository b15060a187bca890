#pragma once
// The "Number Patterns" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPatterns : public WorksheetForm {
public:
    explicit frmPatterns(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
