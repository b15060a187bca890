#pragma once
// The "Prime Factors and Numbers" worksheet window: a ruled table of numbers for each of
// which the pupil writes the prime factorisation (its primes in ascending order joined by
// the times sign) and whether the number is prime ("True" or "False"). A changed header or
// footer brings a new set of numbers.

#include "worksheets/AnswerTableForm.h"

namespace tv {

class frmPrimeNumbers : public AnswerTableForm {
public:
    explicit frmPrimeNumbers(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The primes of x joined by the times sign (12 gives 2 × 2 × 3, a prime itself, 1 gives
    // 1, 0 nothing).
    static QString FactorisationText(qint64 x);

protected:
    void ComputeRow(int i) override;
};

}  // namespace tv
