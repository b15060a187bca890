#include "worksheets/fractions/frmFractionsWholeDiv.h"

#include <numeric>

#include "app/AppState.h"
#include "platform/page/PageElements.h"

namespace tv {

frmFractionsWholeDiv::frmFractionsWholeDiv(const WorksheetTypeInfo& type, QWidget* parent)
    : FractionWholeForm(type,
                        {{QStringLiteral("Whole Numbers/Fractions"), QStringLiteral("Fractions/Whole Numbers"),
                          QStringLiteral("Mixed")},
                         {QStringLiteral("Whole numbers divided by fractions."),
                          QStringLiteral("Fractions divided by whole numbers."), QStringLiteral("Mixed activities.")},
                         QStringLiteral("1"),
                         QStringLiteral("20"),
                         4,
                         QStringLiteral("No remainders when dividing whole numbers by fractions."),
                         false},
                        parent)
{
    BindWindowValues();
}

qint64 frmFractionsWholeDiv::NoRemainder(qint64 w, qint64 a, qint64 b, int format) const
{
    // The fraction in lowest terms serves only here; the question shows it as drawn.
    const qint64 g = std::gcd(a, b);
    const qint64 ra = g > 0 ? a / g : a, rb = g > 0 ? b / g : b;
    if (format == 1) {
        const qint64 rounded = w / rb * rb;
        return rounded == 0 ? rb : rounded;
    }
    // W ÷ a/b = W × b / a is whole once W is a multiple of the reduced numerator: the first
    // step is always taken, so W becomes the next multiple above the drawn number.
    for (int step = 0; step < 1001; ++step) {
        ++w;
        if (ra != 0 && w % ra == 0)
            break;
    }
    return w;
}

std::optional<Rational> frmFractionsWholeDiv::Result(const Rational& fraction, const Rational& whole, int format) const
{
    return format == 1 ? fraction / whole : whole / fraction;
}

QString frmFractionsWholeDiv::OperatorFor(int) const { return App().DivisionSign; }

void frmFractionsWholeDiv::PlaceChain(int i, Chain& chain, const Term& fraction, Label* whole, Label* op, Label* eql,
                                      const Term& answer)
{
    if (Format(i) == 1) {
        chain.fraction(fraction);
        chain.item(op);
        chain.item(whole);
        chain.item(eql);
        // A proper fraction at the chain's place (a whole part only after an edit makes
        // the quotient 1 or more).
        chain.term(answer);
    } else {
        chain.item(whole);
        chain.item(op);
        chain.fraction(fraction);
        chain.item(eql);
        chain.termAfterWhole(answer);
    }
}

}  // namespace tv
