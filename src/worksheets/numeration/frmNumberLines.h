#pragma once
// The "Number Lines" worksheet window: up to ten number lines of 2 to 20 equal units, every
// tick numbered Start + j x Increment under it ("Show Unit Numbers") or left blank for the
// pupil. Nothing is random; the page has no answers (Answers and ClearAnswers only show and
// hide the answer-key mark). See NumberLineForm.

#include "worksheets/numeration/NumberLineForm.h"

namespace tv {

class frmNumberLines : public NumberLineForm {
public:
    explicit frmNumberLines(const WorksheetTypeInfo& type, QWidget* parent = nullptr);
};

}  // namespace tv
