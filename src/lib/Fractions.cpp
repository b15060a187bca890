/*
 * Finds greatest common divisors with Euclid's algorithm on exact decimals and turns doubles into
 * fractions by a recursive continued-fraction expansion. Reduction gets the divisor first and then
 * divides both numbers by it. The mixed-number routine splits off the whole part and hands the
 * rest to the expansion. Results go to reference parameters, which keep the caller's values
 * wherever a step is skipped.
 */
#include "lib/Fractions.h"

#include "lib/runtime/Conversions.h"

#include <cmath>

namespace tv {

namespace {

using u128 = Decimal::u128;

const char* const kGcdError = "ERROR: Invalid numeric argument(s)";

// The whole-number magnitude of an integral decimal.
u128 wholeMagnitude(const Decimal& d)
{
    u128 m = d.magnitude();
    // The magnitude still carries the decimal places: 12.00 held as 1200 with scale 2 is divided
    // by ten twice. Nothing is lost, because d is integral.
    for (int s = d.scale(); s > 0; --s)
        m /= 10;
    return m;
}

// Each level of the expansion adds a partial quotient; the denominators grow at least
// like the Fibonacci numbers, so a sound expansion ends long before this depth.
constexpr int kMaxExpansionDepth = 200;

void expand(double x, qint32& numerator, qint32& denominator, int depth)
{
    if (depth > kMaxExpansionDepth)
        throw VbError(28, QStringLiteral("Out of stack space"));
    const double inv = Divide(1.0, x);
    const double b = Int(inv);
    const double f = FractionalPart(inv);
    const double c = Divide(1.0, f + 1e-16);
    if (c < 50000) {
        // The rest f becomes n2/d2, so x = 1/(b + n2/d2) = d2/(b*d2 + n2). For 0.75, b is 1 and f
        // expands to 1/3, which gives 3/(1*3 + 1) = 3/4.
        qint32 n2 = 0;
        qint32 d2 = 0;
        expand(f, n2, d2, depth + 1);
        numerator = d2;
        denominator = CLng(b * d2 + n2);
    } else if (c > 50000) {
        numerator = 1;
        denominator = CLng(b);
    }
}

}  // namespace

QVariant GcdResult::toVariant() const
{
    return value ? QVariant::fromValue(*value) : QVariant(errorText);
}

GcdResult GetGCD(const QVariant& a, const QVariant& b)
{
    GcdResult result;
    try {
        if (IsNumeric(a) && IsNumeric(b)) {
            const QString separator = NumberLocale::current().decimalSeparator;
            const bool whole = separator.isEmpty()
                || (!CStr(a).contains(separator) && !CStr(b).contains(separator));
            if (whole) {
                const Decimal da = CDec(a);
                const Decimal db = CDec(b);
                if (da.isInteger() && db.isInteger()) {
                    // Euclid on the exact magnitudes.
                    u128 x = wholeMagnitude(da);
                    u128 y = wholeMagnitude(db);
                    if (x < y)
                        std::swap(x, y);
                    while (y != 0) {
                        const u128 r = x % y;
                        x = y;
                        y = r;
                    }
                    result.value = Decimal::fromParts(false, x, 0);
                    return result;
                }
            }
        }
    } catch (const VbError&) {
        // A number beyond the decimal range is no valid argument either.
    }
    result.errorText = QString::fromLatin1(kGcdError);
    return result;
}

void ReduceFraction(qint16& numerator, qint16& denominator, double& value, bool& reducible)
{
    // Zero stands for "no usable divisor": if the lookup fails or overflows, both divisions below
    // raise, so the numbers stay unchanged and reducible becomes true.
    int g = 0;
    try {
        const GcdResult r = GetGCD(numerator, denominator);
        if (!r.isError())
            g = CInt(r.value->toDouble());
    } catch (const VbError&) {
    }
    try {
        numerator = static_cast<qint16>(CInt(Divide(numerator, g)));
    } catch (const VbError&) {
    }
    try {
        denominator = static_cast<qint16>(CInt(Divide(denominator, g)));
    } catch (const VbError&) {
    }
    reducible = g != 1;
    try {
        value = Divide(numerator, denominator);
    } catch (const VbError&) {
    }
}

void DecimalToFraction(double x, qint32& numerator, qint32& denominator)
{
    expand(x, numerator, denominator, 0);
}

void DecimalToMixedNumber(double x, qint32& whole, qint32& numerator, qint32& denominator)
{
    if (x > 1)
        whole = CLng(Int(x));
    const double f = FractionalPart(x);
    if (f != 0)
        DecimalToFraction(f, numerator, denominator);
}

double FractionalPart(double x)
{
    // The sign goes first because Int rounds downwards: -2.75 would otherwise leave 0.25.
    const double a = std::fabs(x);
    return a - Int(a);
}

}  // namespace tv
