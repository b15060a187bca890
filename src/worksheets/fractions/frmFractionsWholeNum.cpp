/*
 * Supplies what a page of fraction and whole number products needs from FractionWholeForm: the
 * adjusted whole number, the product, the operator and the order of the parts. Format 1 puts the
 * whole number first with a times sign; any other format puts the fraction first with "of".
 */
#include "worksheets/fractions/frmFractionsWholeNum.h"

#include "app/AppState.h"

namespace tv {

frmFractionsWholeNum::frmFractionsWholeNum(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionWholeForm(type,
                        {{QStringLiteral("Fractions of Whole Numbers"), QStringLiteral("Whole Numbers x Fractions"),
                          QStringLiteral("Mixed")},
                         {QStringLiteral("Fractions of whole numbers."), QStringLiteral("Fractions multiplied by whole numbers."),
                          QStringLiteral("Mixed activities.")},
                         QStringLiteral("10"),
                         QStringLiteral("100"),
                         5,
                         QStringLiteral("No remainders.")},
                        parent)
{
    BindWindowValues();
}

qint64 frmFractionsWholeNum::NoRemainder(qint64 w, qint64, qint64 b, int) const
{
    // A multiple of the denominator makes the product whole for any numerator. Integer division
    // rounds down: with b = 5, 47 becomes 45, while 3 would become 0 and gives 5 instead. b must
    // not be 0.
    const qint64 rounded = w / b * b;
    return rounded == 0 ? b : rounded;
}

std::optional<Rational> frmFractionsWholeNum::Result(const Rational& fraction, const Rational& whole, int) const
{
    // The order of the factors does not change a product, so the format is ignored.
    return fraction * whole;
}

QString frmFractionsWholeNum::OperatorFor(int format) const
{
    return format == 1 ? App().TimesSign : QStringLiteral("of");
}

void frmFractionsWholeNum::PlaceChain(int i, Chain& chain, const Term& fraction, Label* whole, Label* op, Label* eql,
                                      const Term& answer)
{
    if (Format(i) == 1) {
        chain.item(whole);
        chain.item(op);
        chain.fraction(fraction);
    } else {
        chain.fraction(fraction);
        chain.item(op);
        chain.item(whole);
    }
    chain.item(eql);
    // The answer's fraction follows its whole part when that is not 0.
    chain.term(answer);
}

}  // namespace tv
