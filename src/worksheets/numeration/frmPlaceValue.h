#pragma once
// The "Place Value" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPlaceValue : public WorksheetForm {
public:
    explicit frmPlaceValue(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
