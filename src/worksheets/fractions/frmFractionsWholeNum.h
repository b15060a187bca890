#pragma once
// The "Multiplying Fractions and Whole Numbers" worksheet window: "a/b of W" or
// "W × a/b", the product in lowest terms; "No Remainders" makes every product whole.

#include "worksheets/fractions/FractionWholeForm.h"

namespace tv {

class frmFractionsWholeNum : public FractionWholeForm {
public:
    explicit frmFractionsWholeNum(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    qint64 NoRemainder(qint64 w, qint64 a, qint64 b, int format) const override;
    std::optional<Rational> Result(const Rational& fraction, const Rational& whole, int format) const override;
    void PlaceChain(int i, Chain& chain, const Term& fraction, Label* whole, Label* op, Label* eql,
                    const Term& answer) override;
    QString OperatorFor(int format) const override;
};

}  // namespace tv
