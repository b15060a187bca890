#pragma once
// The range rule: every number a question draws from the range boxes lies in that range,
// both ends included, and is a whole number's power where the type draws powers
// (RangedNumbers()). It looks at a page Generate has just made from the boxes as they stand.

#include <cmath>

#include "lib/runtime/NumberLocale.h"
#include "support/every_type.h"
#include "worksheets/page_ink.h"

namespace tv::test::page_check {

// Whether x is the power-th power of a whole number.
inline bool IsWholePower(i128 x, int power)
{
    if (x < 0 || power < 1)
        return false;
    const auto guess = static_cast<i128>(std::llround(std::pow(static_cast<long double>(x), 1.0L / power)));
    for (i128 b = std::max<i128>(guess - 1, 0); b <= guess + 1; ++b)
        if (WholePower(b, power) == x)
            return true;
    return false;
}

inline QStringList numbersOutsideTheirRange(WorksheetForm& form)
{
    QStringList faults;
    const NumberLocale& loc = NumberLocale::current();
    for (const RangedNumber& r : RangedNumbers(form)) {
        if (!r.number || !r.number->visible())
            continue;
        const QString who = QStringLiteral("question %1's %2 shows \"%3\"")
                                .arg(QuestionOf(form, *r.number))
                                .arg(PageElements::nameOf(r.number), r.number->caption());
        const auto x = readExact(r.number->caption(), loc.groupSeparator.at(0), loc.decimalSeparator.at(0));
        if (!x || trimmed(*x).scale != 0) {
            faults << who + QStringLiteral(", no whole number");
            continue;
        }
        const i128 whole = trimmed(*x).m;
        if (whole < r.low || whole > r.high)
            faults << who + QStringLiteral(", outside its range %1 to %2")
                                .arg(LocaleText(Exact{r.low, 0}), LocaleText(Exact{r.high, 0}));
        else if (r.power > 1 && !IsWholePower(whole, r.power))
            faults << who + QStringLiteral(", no whole number's power of %1").arg(r.power);
    }
    return faults;
}

}  // namespace tv::test::page_check
