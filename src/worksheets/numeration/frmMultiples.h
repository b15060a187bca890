#pragma once
// The "Multiples" worksheet window: a ruled table of numbers whose first ten multiples the
// pupil writes, or, in the activity "Lowest Common Multiple", pairs of numbers whose
// multiples the pupil writes to give the lowest multiple they share.

#include "worksheets/AnswerTableForm.h"

namespace tv {

class frmMultiples : public AnswerTableForm {
public:
    explicit frmMultiples(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // x·1, x·2, ... x·10 joined by ", " (3 gives 3, 6, 9, ... 30).
    static QString MultiplesList(qint64 x);

protected:
    void ComputeRow(int i) override;
};

}  // namespace tv
