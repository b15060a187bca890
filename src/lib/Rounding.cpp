/*
 * Rounds numbers to decimal places, multiples or the leading digit, and changes signs. The Exact
 * routines work in Decimal and let errors reach the caller; the double versions catch them and
 * return 0.
 */
#include "lib/Rounding.h"

#include <cmath>

#include "lib/runtime/Conversions.h"

namespace tv {

Decimal PowerOfTen(int n)
{
    if (n < -28 || n > 28)
        RaiseVbError(vbErrOverflow);
    Decimal p(1);
    for (int i = 0; i < std::abs(n); ++i)
        p = p * Decimal(10);
    return n < 0 ? Decimal(1) / p : p;
}

namespace {

double roundHalfUp(const QVariant& value, int n)
{
    // Adding a half before the floor sends ties upward: with n = 2, 0.125 gives 13 and 0.13, while
    // -0.125 gives -12 and -0.12.
    const double t = CDbl(value) * std::pow(10.0, n) + 0.5;
    return (Decimal::fromDouble(t).floor() / PowerOfTen(n)).toDouble();
}
}  // namespace

double RoundToMultiple(double a, double b)
{
    try {
        // Ties go to the even multiple: 5 to a multiple of 2 is 2.5, rounded to 2, so 4.
        return b * RoundHalfEven(Divide(a, b));
    } catch (const VbError&) {
        return 0;
    }
}

double RoundExt(const QVariant& value, int n)
{
    try {
        return roundHalfUp(value, n);
    } catch (const VbError& e) {
        ShowRoutineError(QStringLiteral("RoundExt"), e);
        return 0;
    }
}

double RoundExtMod(const QVariant& value, int n)
{
    try {
        // With n = 0 the value is returned unrounded, so 2.7 stays 2.7.
        return n == 0 ? CDbl(value) : roundHalfUp(value, n);
    } catch (const VbError& e) {
        ShowRoutineError(QStringLiteral("RoundExtMod"), e);
        return 0;
    }
}

double RoundBankers(double value, int n)
{
    try {
        return RoundBankersExact(Decimal::fromDouble(value), n).toDouble();
    } catch (const VbError& e) {
        ShowRoutineError(QStringLiteral("RoundBankers"), e);
        return 0;
    }
}

Decimal RoundExtExact(const Decimal& value, int n)
{
    const Decimal p = PowerOfTen(n);
    return (value * p + Decimal(5) / Decimal(10)).floor() / p;
}

Decimal RoundBankersExact(const Decimal& value, int n)
{
    const Decimal p = PowerOfTen(n);
    const Decimal w = (value * p).floor();
    const Decimal low = w / p;
    const Decimal remainder = value - low;
    const Decimal half = Decimal(5) / Decimal(10) / p;
    const bool odd = !(w / Decimal(2)).isInteger();
    // The floor keeps the remainder from being negative, so one test serves both signs. For n = 0,
    // 2.5 stays at 2 as 2 is even, and -2.5 has low -3, which is odd, so it rises to -2.
    if (remainder > half || (remainder == half && odd))
        return low + Decimal(1) / p;
    return low;
}

QVariant RoundToLeadingPlace(const QVariant& x)
{
    if (!x.isValid() || !IsNumeric(x))
        return QVariant();
    const QString text = CStr(x);
    // For a whole number this is the digit count less one: 347 gives 2, and rounding at -2 places
    // gives 300.
    const int a = int(text.size()) - (text.startsWith(QLatin1Char('-')) ? 2 : 1);
    return Int(RoundExtMod(x, -a));
}

QVariant NegateNumber(const QVariant& x)
{
    if (!IsNumeric(x))
        return QVariant();
    try {
        const int t = x.userType();
        if (t == qMetaTypeId<Decimal>())
            return QVariant::fromValue(-x.value<Decimal>());
        if (t == qMetaTypeId<Currency>())
            return QVariant::fromValue(-x.value<Currency>());
        const double v = CDbl(x);
        // Subtracting from v - v turns 0 into plain 0, where -v would give a negative zero.
        return (v - v) - v;
    } catch (const VbError&) {
        return QVariant();
    }
}

QVariant NegateNumber2(const QVariant& x) { return NegateNumber(x); }

}  // namespace tv
