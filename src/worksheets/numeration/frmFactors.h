#pragma once
// The "Factors" worksheet window: a ruled table of numbers whose factors the pupil lists
// (with or without 1 and the number itself), or, in the activity "Greatest Common Factor",
// pairs of numbers whose factors the pupil lists to give the greatest factor they share.

#include "worksheets/AnswerTableForm.h"

namespace tv {

class frmFactors : public AnswerTableForm {
public:
    explicit frmFactors(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // Every divisor of x in ascending order joined by ", ": from 1 to x with `withEnds`,
    // otherwise only those between 1 and x (12 gives 2, 3, 4, 6). Empty for 0, and when no
    // divisor qualifies. Tries divisors up to the square root only.
    static QString FactorList(qint64 x, bool withEnds);

protected:
    void ComputeRow(int i) override;

private:
    CheckBox* chkInclude1AndNumber = nullptr;
};

}  // namespace tv
