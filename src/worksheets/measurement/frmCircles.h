#pragma once
// The "Circles" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmCircles : public WorksheetForm {
public:
    explicit frmCircles(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
