#pragma once
// The "Magic Squares" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMagicSquares : public WorksheetForm {
public:
    explicit frmMagicSquares(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
