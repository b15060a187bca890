#pragma once
// The "Dividing Fractions and Whole Numbers" worksheet window: "W ÷ a/b" or "a/b ÷ W",
// the quotient in lowest terms; "No Remainders" makes every quotient of a whole number by
// a fraction whole, and every fraction divided by a whole number a unit of its reduced
// denominator's multiple. A whole number edited to 0 in "a/b ÷ W" gives no answer.

#include "worksheets/fractions/FractionWholeForm.h"

namespace tv {

class frmFractionsWholeDiv : public FractionWholeForm {
public:
    explicit frmFractionsWholeDiv(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    qint64 NoRemainder(qint64 w, qint64 a, qint64 b, int format) const override;
    std::optional<Rational> Result(const Rational& fraction, const Rational& whole, int format) const override;
    void PlaceChain(int i, Chain& chain, const Term& fraction, Label* whole, Label* op, Label* eql,
                    const Term& answer) override;
    QString OperatorFor(int format) const override;
};

}  // namespace tv
