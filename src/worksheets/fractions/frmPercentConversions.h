#pragma once
// The "Percent Conversions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPercentConversions : public WorksheetForm {
public:
    explicit frmPercentConversions(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
