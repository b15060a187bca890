#pragma once
// The "Fraction Lines" worksheet window: up to ten number lines of 2 to 10 whole units, each
// unit split into 1 to 12 equal parts by short ticks, the whole units marked by longer ticks
// and numbered Start + j under them ("Show Unit Numbers"). Nothing is random; the page has
// no answers. See NumberLineForm.

#include "worksheets/numeration/NumberLineForm.h"

namespace tv {

class frmFractionLines : public NumberLineForm {
public:
    explicit frmFractionLines(const WorksheetTypeInfo& type, QWidget* parent = nullptr);
};

}  // namespace tv
