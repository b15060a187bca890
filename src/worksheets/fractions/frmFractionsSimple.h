#pragma once
// The "Simplifying Fractions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsSimple : public WorksheetForm {
public:
    explicit frmFractionsSimple(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
