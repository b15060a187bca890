#pragma once
// The "Roman Numerals" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmRomanNumerals : public WorksheetForm {
public:
    explicit frmRomanNumerals(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
