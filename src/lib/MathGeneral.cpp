/*
 * Supplies the worksheets' general arithmetic: drawing geometry, divisors and primes, wind chill,
 * Roman numerals, roots, and rounding or cutting of decimals. Many routines run their body inside
 * guarded, so a VbError ends in a message box and a fallback value. The exact roots and the root
 * text let errors reach the caller, while the decimal-place helpers at the end swallow them
 * without a message. Drawing goes through a surface callback that receives the end points of each
 * line.
 */
#include "lib/MathGeneral.h"

#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/WideUnsigned.h"

#include <cmath>

namespace tv {

namespace {

// Runs a routine that reports its own failures: the error box titled with its name, then
// the fallback result.
template <class T, class F>
T guarded(const char* routine, T fallback, F body)
{
    // Only VbError is caught; any other exception passes through. Guarded routines can nest, in
    // which case the inner one shows its own box and the outer one carries on with the inner
    // fallback.
    try {
        return body();
    } catch (const VbError& e) {
        ShowRoutineError(QString::fromLatin1(routine), e);
        return fallback;
    }
}

double radians(double degrees) { return degrees * kPi15 / 180; }

qint32 checkedAbs(qint32 v)
{
    // The lowest 32-bit value has no positive counterpart, so negating it would overflow; it is
    // raised as an error instead.
    if (v == std::numeric_limits<qint32>::min())
        RaiseVbError(vbErrOverflow);
    return v < 0 ? -v : v;
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Bool:
        return true;
    default:
        return v.metaType() == QMetaType::fromType<Decimal>()
            || v.metaType() == QMetaType::fromType<Currency>();
    }
}

// True when a is greater than b: numbers by value, anything else by text.
bool greater(const QVariant& a, const QVariant& b)
{
    // A number held as text is not a number here, so "10" against 9 is compared as text and 9
    // counts as the greater.
    if (isNumber(a) && isNumber(b))
        return CDbl(a) > CDbl(b);
    return CStr(a) > CStr(b);
}

QVariant pick(const QVariant& a, const QVariant& b, bool wantLarger)
{
    // A null never beats a value. When both are null, b comes back, so the result is null too.
    if (isNull(a))
        return b;
    if (isNull(b))
        return a;
    // Of two equal values the later one wins.
    if (wantLarger)
        return greater(a, b) ? a : b;
    return greater(b, a) ? a : b;
}

}  // namespace

void DrawLineAtAngle(const LineSurface& surface, qint16 x, qint16 y, double angle, qint16 length)
{
    guarded("DrawLineAtAngle", 0, [&] {
        const double a = radians(angle);
        // Sine drives x and cosine drives y, so angle 0 runs towards growing y and 90 towards
        // growing x.
        surface(x, y, x + std::sin(a) * length, y + std::cos(a) * length, 0);
        return 0;
    });
}

void DrawTriangle(const LineSurface& surface, float x, float y, double angle, qint16 size)
{
    guarded("DrawTriangle", 0, [&] {
        // r is the distance from the centre to a corner of an equilateral triangle whose side is
        // size. The cosines differ by about 1.732, so a side of 100 gives r of about 57.7. The
        // corners then lie 120 degrees apart around (x, y).
        const double r = Divide(size, std::fabs(std::cos(radians(30)) - std::cos(radians(150))));
        double theta = std::fabs(angle - 180);
        double vx[3];
        double vy[3];
        for (int i = 0; i < 3; ++i) {
            vx[i] = RoundHalfEven(x + std::cos(radians(theta)) * r);
            vy[i] = RoundHalfEven(y + std::sin(radians(theta)) * r);
            theta -= 120;
        }
        // The modulo joins the third corner back to the first and closes the outline.
        for (int i = 0; i < 3; ++i)
            surface(vx[i], vy[i], vx[(i + 1) % 3], vy[(i + 1) % 3], 0);
        return 0;
    });
}

double DegToRad(double x)
{
    return guarded("DegToRad", 0.0, [&] { return Checked(x * kPi15 / 180); });
}

double RadToDeg(double x)
{
    return guarded("RadToDeg", 0.0, [&] { return Checked(x * 180 / kPi15); });
}

qint16 ScalePercent(double part, double whole)
{
    return guarded("ScalePercent", qint16(0), [&] {
        // The percentage is cut downwards, not rounded: 2 of 3 gives 66. A whole of 0, or a
        // percentage beyond 16 bits, raises and ends as 0.
        return static_cast<qint16>(CInt(Int(Divide(100 * part, whole))));
    });
}

double Subtract(double a, double b)
{
    return guarded("Subtract", 0.0, [&] {
        return (Decimal::fromDouble(a) - Decimal::fromDouble(b)).toDouble();
    });
}

qint32 GetRandomInt(qint32 low, qint32 high)
{
    return guarded("GetRandomInt", qint32(0), [&] {
        rng().reseedFromClock();
        const double r = rng().next();
        // The range is widened to double before subtracting, so low and high far apart cannot
        // overflow 32 bits. The + 1 makes high reachable: for 1 to 6, a draw of 0.5 gives Int(6 *
        // 0.5 + 1) = 4.
        return static_cast<qint32>(CLng(Int((double(high) - low + 1) * r + low)));
    });
}

qint32 GetGCF(qint32 a, qint32 b)
{
    return guarded("GetGCF", qint32(0), [&] {
        // Euclid on the absolute values; a zero on either side gives the other number, so
        // that no order of the arguments divides by zero.
        qint32 g = checkedAbs(a);
        qint32 c = checkedAbs(b);
        // If a is the smaller, the first round merely swaps the two: 12 and 18 become 18 and 12,
        // then 12 and 6, then 6 and 0, giving 6.
        while (c > 0) {
            const qint32 next = g % c;
            g = c;
            c = next;
        }
        return g;
    });
}

qint64 GetLCM(qint64 a, qint64 b)
{
    return guarded("GetLCM", qint64(0), [&] {
        // Leaving here on a zero also keeps the divisor found below above 0, so the division by it
        // is sound.
        if (a == 0 || b == 0)
            return qint64(0);
        qint64 g = a < 0 ? -a : a;
        qint64 c = b < 0 ? -b : b;
        const qint64 absA = g, absB = c;
        while (c > 0) {
            const qint64 next = g % c;
            g = c;
            c = next;
        }
        // |a| / gcd * |b|: the product itself never forms, so only a multiple past 64 bits
        // overflows.
        qint64 lcm = 0;
        if (__builtin_mul_overflow(absA / g, absB, &lcm))
            RaiseVbError(vbErrOverflow);
        return lcm;
    });
}

double RoundDown(double value, qint16 n)
{
    return guarded("RoundDown", 0.0, [&] {
        // Despite its name this rounds to the nearest step, with an exact half going down. With n
        // = 0, 2.75 floors to 2 and the remainder 0.75 lifts it to 3, while 2.5 leaves exactly 0.5
        // and stays 2.
        const double p = Power(10, n);
        const double r = (Decimal::fromDouble(Checked(value * p)).floor()).toDouble() / p;
        if (Subtract(value, r) > 0.5 / p)
            return r + 1 / p;
        return r;
    });
}

QVariant MaxOfTwo(const QVariant& a, const QVariant& b)
{
    return guarded("MaxOfTwo", QVariant(), [&] { return pick(a, b, true); });
}

QVariant MinOfTwo(const QVariant& a, const QVariant& b)
{
    return guarded("MinOfTwo", QVariant(), [&] { return pick(a, b, false); });
}

QVariant MaxOfThree(const QVariant& a, const QVariant& b, const QVariant& c)
{
    return guarded("MaxOfThree", QVariant(), [&] { return pick(pick(a, b, true), c, true); });
}

QVariant MinOfThree(const QVariant& a, const QVariant& b, const QVariant& c)
{
    return guarded("MinOfThree", QVariant(), [&] { return pick(pick(a, b, false), c, false); });
}

bool IsNumberPrime(qint32 n)
{
    return guarded("IsNumberPrime", false, [&] {
        // The sign is ignored, so -7 counts as prime.
        const qint32 a = checkedAbs(n);
        if (a < 2)
            return false;
        if (a == 2)
            return true;
        if (a % 2 == 0)
            return false;
        // A composite number has a divisor no larger than its square root.
        for (qint64 d = 3; d * d <= a; d += 2)
            if (a % d == 0)
                return false;
        return true;
    });
}

void PrimeFactors(qint32 n, std::vector<qint32>& factors)
{
    guarded("PrimeFactors", 0, [&] {
        // Slot 0 tells the two kinds of result apart. It stays 0 for a composite number, whose
        // factors follow it (12 gives 0, 2, 2, 3), and holds the number itself for a prime or
        // anything below 2 (7 gives just 7).
        factors.assign(1, 0);
        qint32 a = n;
        if (a < 2) {
            factors[0] = a;
            return 0;
        }
        // 2 itself must skip the halving, or it would be listed as a factor behind a 0 instead of
        // standing in slot 0 as a prime.
        if (a > 2) {
            while (a % 2 == 0) {
                a /= 2;
                factors.push_back(2);
            }
            // What is left once no factor up to its square root divides it is a prime.
            for (qint32 b = 3; qint64(b) * b <= a; b += 2) {
                while (a % b == 0) {
                    a /= b;
                    factors.push_back(b);
                }
            }
        }
        if (a >= 2) {
            if (factors.size() > 1)
                factors.push_back(a);
            else
                factors[0] = a;
        }
        return 0;
    });
}

double ComputeWindChillMetric(double temperature, double windSpeed)
{
    return guarded("ComputeWindChillMetric", 0.0, [&] {
        if (windSpeed < 4)
            return temperature;
        const Decimal t = Decimal::fromDouble(temperature);
        const Decimal v = Decimal::fromDouble(windSpeed);
        const Decimal root = Decimal::fromDouble(Sqr(windSpeed));
        // The coefficients are built from digits and a scale, so 1045 with 2 is exactly 10.45. At
        // 0 degrees and wind 25 the factor is 10.45 + 26.35 - 7 = 29.8, and the result 33 - 33 *
        // 0.045 * 29.8 = -11.253.
        const Decimal factor = Decimal::fromParts(false, 1045, 2)
            + Decimal::fromParts(false, 527, 2) * root - Decimal::fromParts(false, 28, 2) * v;
        return (Decimal(33) + (t - Decimal(33)) * Decimal::fromParts(false, 45, 3) * factor).toDouble();
    });
}

double ComputeWindChillEnglish(double temperature, double windSpeed)
{
    return guarded("ComputeWindChillEnglish", 0.0, [&] {
        if (windSpeed < 4)
            return temperature;
        return Checked(91.4 + (temperature - 91.4) * 0.0817
                                  * (3.71 * Sqr(windSpeed) + 5.81 - 0.25 * windSpeed));
    });
}

QString IntegerToRoman(qint32 n)
{
    struct Place {
        char one, five, ten;
    };
    static const Place places[] = {{'C', 'D', 'M'}, {'X', 'L', 'C'}, {'I', 'V', 'X'}};
    QString out;
    if (n <= 0)
        return out;
    // Thousands have no larger letter to subtract from, so they are plain repeats: 4000 gives
    // MMMM. The loop then handles hundreds, tens and ones: 1994 leaves 994, which adds CM, XC and
    // IV.
    out.fill(QLatin1Char('M'), n / 1000);
    int rest = n % 1000;
    int unit = 100;
    for (const Place& p : places) {
        const int digit = rest / unit;
        rest %= unit;
        unit /= 10;
        if (digit == 9) {
            out += QLatin1Char(p.one);
            out += QLatin1Char(p.ten);
        } else if (digit == 4) {
            out += QLatin1Char(p.one);
            out += QLatin1Char(p.five);
        } else {
            if (digit >= 5)
                out += QLatin1Char(p.five);
            for (int i = 0; i < digit % 5; ++i)
                out += QLatin1Char(p.one);
        }
    }
    return out;
}

qint32 RomanDigitValue(int code)
{
    static const qint32 values[] = {1, 5, 10, 50, 100, 500, 1000};
    return code >= 1 && code <= 7 ? values[code - 1] : 0;
}

qint32 RomanToInteger(const QString& text)
{
    const QString s = text.toLower();
    static const char* const repeats[] = {"iiii", "xxxx", "cccc", "vv", "ll", "dd"};
    for (const char* r : repeats)
        if (s.contains(QLatin1String(r)))
            return -1;
    static const QString letters = QStringLiteral("ivxlcdm");
    std::vector<int> codes;
    codes.reserve(static_cast<std::size_t>(s.size()));
    for (QChar ch : s)
        codes.push_back(static_cast<int>(letters.indexOf(ch)) + 1);  // 0 for other letters
    constexpr int V = 2, L = 4, D = 6;
    qint32 total = 0;
    const std::size_t count = codes.size();
    std::size_t i = 0;
    while (i < count) {
        const int cur = codes[i];
        // A letter not smaller than its successor is simply added, as is the last one. The test on
        // i + 1 comes first so that codes is not read past its end.
        if (i + 1 == count || cur >= codes[i + 1]) {
            total += RomanDigitValue(cur);
            ++i;
            continue;
        }
        // A smaller letter before a larger one must form a subtractive pair.
        const int next = codes[i + 1];
        bool valid = (next == cur + 1 && cur != V && cur != D)
            || (next == cur + 2 && next != L && next != D);
        // What follows a pair must be smaller than the pair's larger letter and differ from its
        // smaller one: IXX and IXI both give -1.
        if (valid && i + 2 < count)
            valid = codes[i + 2] < next && codes[i + 2] != cur;
        if (!valid)
            return -1;
        total += RomanDigitValue(next) - RomanDigitValue(cur);
        i += 2;
    }
    return total;
}

QString SimplifyRootText(qint16 p, qint16 q)
{
    // The search runs downwards, so the first m whose p-th power divides q is the largest. The
    // extra 1 covers a root that comes out just below a whole number. For p = 2 and q = 72 it
    // starts at 9 and stops at 6, giving "6 * 2^(1/2)"; m = 1 divides any whole q.
    const int start = static_cast<int>(Int(Power(q, Divide(1, p)))) + 1;
    for (int m = start; m >= 1; --m) {
        const double power = Power(m, p);
        if (Mod(q, power) == 0)
            return NumberText(double(m)) + QStringLiteral(" * ") + NumberText(Divide(q, power))
                + QStringLiteral("^(1/") + NumberText(double(p)) + QLatin1Char(')');
    }
    return QString();
}

Decimal ExactRoot(qint64 x, int degree, int decimals)
{
    if (degree < 2 || degree > 6 || decimals < 0 || decimals > 15 || x < 0 || x > kLargestExactRoot)
        RaiseVbError(vbErrInvalidCall);
    using u128 = Decimal::u128;
    // With y the root times 10^decimals, the answer is the largest whole n with n - 1/2 <= y,
    // that is (2n - 1)^degree <= x * 2^degree * 10^(degree * decimals). y stays below 2^77,
    // both sides below 2^360, so eight words hold them exactly.
    using Wide = WideUnsigned<8>;
    // For the square root of 2 to 2 decimals this becomes 2 * 4 * 10^4 = 80000. 281 squared is
    // 78961 and fits, 283 squared is 80089 and does not, so n is 141 and the answer 1.41.
    Wide scaled = Wide::from(u128(x));
    scaled.mulSmall(std::uint64_t(1) << degree);
    for (int k = 0; k < degree * decimals; ++k)
        scaled.mulSmall(10);
    const auto halfBelowFits = [&](u128 n) {
        // Zero is answered apart because 2n - 1 would wrap around in unsigned arithmetic.
        if (n == 0)
            return true;
        Wide power = Wide::from(1);
        for (int k = 0; k < degree; ++k)
            if (!power.mulWide(2 * n - 1))
                return false;
        return power.cmp(scaled) <= 0;
    };
    // The long-double root brackets the answer closely; halving the bracket on the exact test
    // settles it.
    const long double estimate =
        std::pow(static_cast<long double>(x), 1.0L / degree) * std::pow(10.0L, static_cast<long double>(decimals));
    const long double margin = estimate * 1e-12L + 2;
    u128 low = estimate > margin ? u128(estimate - margin) : 0;
    u128 high = u128(estimate + margin);
    // The search needs a low that fits and a high that does not. If the estimate missed, low drops
    // to 0, which fits, and high doubles until it fails.
    if (!halfBelowFits(low))
        low = 0;
    while (halfBelowFits(high))
        high = 2 * high + 2;
    while (high - low > 1) {  // low fits, high does not
        const u128 mid = low + (high - low) / 2;
        (halfBelowFits(mid) ? low : high) = mid;
    }
    return Decimal::fromParts(false, low, decimals);
}

qint64 WholeRoot(qint64 x, int degree)
{
    // The root rounded half up, less one where its power passes x. Its power stays below
    // 2^63: the root of x <= 2^53 plus one half, raised to the degree.
    qint64 b = ExactRoot(x, degree, 0).toInt64();
    const auto power = [degree](qint64 base) {
        qint64 p = 1;
        for (int k = 0; k < degree; ++k)
            p *= base;
        return p;
    };
    // Rounding can land above the true root: for x = 8 and degree 2 the root 2.83 becomes 3, whose
    // square 9 exceeds 8, so the result is 2.
    while (b > 0 && power(b) > x)
        --b;
    return b;
}

double GetDecimalPart(double x)
{
    try {
        // The digits are taken from the text because subtracting the whole part would expose
        // binary residue: 3.1 - 3 gives 0.10000000000000009. The sign is dropped with the whole
        // part.
        const QString t = NumberText(x);
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0.0 : Val(t.mid(dot));
    } catch (const VbError&) {
        return 0;
    }
}

double RoundToDecimalPlaces(double value, qint16 n)
{
    if (n == 0)
        return value;
    try {
        const double p = Power(10, n);
        // The scaled value must fit 32 bits: 30000000 with n = 2 overflows and returns 0. With n =
        // 2, 3.14159 becomes 314 and then 3.14.
        return CLng(Checked(value * p)) / p;
    } catch (const VbError&) {
        return 0;
    }
}

QString TruncateDecimalText(const QVariant& value, qint16 places)
{
    // Two digits more than asked are kept, and 0 places counts as 8. The text is cut without
    // rounding: 3.14159265 with 2 places gives "3.1415".
    const int keep = (places == 0 ? 8 : places) + 2;
    QString t;
    try {
        t = CStr(value);
    } catch (const VbError&) {
        return QString();
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return t;
    return t.left(dot + 1 + std::max(0, keep));
}

int ColonPrefixToWords(const QString&) { return 0; }

}  // namespace tv
