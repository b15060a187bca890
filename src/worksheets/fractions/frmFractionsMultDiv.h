#pragma once
// The "Multiplying and Dividing Fractions" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmFractionsMultDiv : public WorksheetForm {
public:
    explicit frmFractionsMultDiv(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
