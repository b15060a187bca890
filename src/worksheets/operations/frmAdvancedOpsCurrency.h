#pragma once
// The "Advanced Operations with Currency" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmAdvancedOpsCurrency : public WorksheetForm {
public:
    explicit frmAdvancedOpsCurrency(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
