#pragma once
// The "Expanded Notation" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmExpandedNotation : public WorksheetForm {
public:
    explicit frmExpandedNotation(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
