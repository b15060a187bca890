#pragma once
// The "Secret Trails" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmSecretTrail : public WorksheetForm {
public:
    explicit frmSecretTrail(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
