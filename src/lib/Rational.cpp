/*
 * Builds, combines and splits exact fractions. The factories and arithmetic operators form an
 * unreduced numerator and denominator in 128 bits and hand both to reduced(), which settles the
 * sign, divides out the common factor and refuses what does not fit. Equality and ordering count
 * on that form. The operators on optional values unwrap their operands and call the plain ones, so
 * a missing result carries through a longer expression.
 */
#include "lib/Rational.h"

#include "lib/runtime/Conversions.h"

#include <limits>

namespace tv {

namespace {

using Wide = __int128;

constexpr Wide kMax = std::numeric_limits<qint64>::max();
constexpr Wide kMin = std::numeric_limits<qint64>::min();

Wide absWide(Wide v) { return v < 0 ? -v : v; }

// Euclid's method on the sizes: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, giving 6.
Wide gcdWide(Wide a, Wide b)
{
    a = absWide(a);
    b = absWide(b);
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

}  // namespace

std::optional<Rational> Rational::reduced(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Reducing comes before the range check, so an intermediate beyond 64 bits is still accepted
    // when its lowest terms fit.
    const Wide g = gcdWide(numerator, denominator);
    if (g > 1) {
        numerator /= g;
        denominator /= g;
    }
    if (numerator == 0)
        denominator = 1;
    // The smallest 64-bit value has no positive counterpart: kept out so that every value
    // can change its sign.
    if (numerator > kMax || numerator <= kMin || denominator > kMax)
        return std::nullopt;
    Rational r;
    r.m_num = static_cast<qint64>(numerator);
    r.m_den = static_cast<qint64>(denominator);
    return r;
}

std::optional<Rational> Rational::of(qint64 numerator, qint64 denominator)
{
    return reduced(numerator, denominator);
}

std::optional<Rational> Rational::mixed(qint64 whole, qint64 numerator, qint64 denominator)
{
    if (denominator == 0)
        return std::nullopt;
    const Wide part = static_cast<Wide>(whole) * denominator;
    // The fraction follows the sign of the whole part: -2, 1, 3 gives -6 - 1, so -7/3. A whole
    // part of 0 has no sign to give, so there the numerator's own sign counts.
    const Wide n = whole < 0 ? part - numerator : part + numerator;
    return reduced(n, denominator);
}

std::optional<Rational> Rational::fromText(const QString& text)
{
    const std::optional<QByteArray> plain = NormalizeNumberText(text);
    if (!plain)
        return std::nullopt;
    // "-1234.5E3": sign, digits with one point, an optional exponent.
    QByteArray s = *plain;
    bool negative = false;
    if (s.startsWith('-') || s.startsWith('+')) {
        negative = s.front() == '-';
        s.remove(0, 1);
    }
    int exponent = 0;
    const qsizetype e = s.indexOf('E');
    if (e >= 0) {
        bool ok = false;
        exponent = s.mid(e + 1).toInt(&ok);
        if (!ok || exponent > 40 || exponent < -40)
            return std::nullopt;
        s.truncate(e);
    }
    // The digits form one whole number, and each digit after the point multiplies the denominator
    // by ten: 2.50 is 250/100, reduced to 5/2.
    Wide numerator = 0, denominator = 1;
    bool point = false, any = false;
    for (char c : s) {
        if (c == '.') {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        any = true;
        numerator = numerator * 10 + (c - '0');
        if (point)
            denominator *= 10;
        // Checked after every digit, so the next multiplication by ten stays far inside 128 bits.
        // The numerator has extra room because reducing may shrink it; the denominator allows 18
        // decimals at most, trailing zeros included.
        if (numerator > kMax * 1000 || denominator > kMax)
            return std::nullopt;
    }
    if (!any)
        return std::nullopt;
    // The exponent scales one side only: 2.5E1 goes from 25/10 to 250/10, which is 25.
    for (; exponent > 0; --exponent) {
        numerator *= 10;
        if (numerator > kMax * 1000)
            return std::nullopt;
    }
    for (; exponent < 0; ++exponent) {
        denominator *= 10;
        if (denominator > kMax * 1000)
            return std::nullopt;
    }
    return reduced(negative ? -numerator : numerator, denominator);
}

std::optional<Rational> operator+(const Rational& a, const Rational& b)
{
    // Each product stays below 2^126 in size, so their sum fits 128 bits.
    return Rational::reduced(static_cast<Wide>(a.m_num) * b.m_den + static_cast<Wide>(b.m_num) * a.m_den,
                             static_cast<Wide>(a.m_den) * b.m_den);
}

std::optional<Rational> operator-(const Rational& a, const Rational& b)
{
    return Rational::reduced(static_cast<Wide>(a.m_num) * b.m_den - static_cast<Wide>(b.m_num) * a.m_den,
                             static_cast<Wide>(a.m_den) * b.m_den);
}

std::optional<Rational> operator*(const Rational& a, const Rational& b)
{
    return Rational::reduced(static_cast<Wide>(a.m_num) * b.m_num, static_cast<Wide>(a.m_den) * b.m_den);
}

std::optional<Rational> operator/(const Rational& a, const Rational& b)
{
    if (b.m_num == 0)
        return std::nullopt;
    // A negative b leaves its sign in the denominator; reduced() moves it to the numerator.
    return Rational::reduced(static_cast<Wide>(a.m_num) * b.m_den, static_cast<Wide>(a.m_den) * b.m_num);
}

bool operator<(const Rational& a, const Rational& b)
{
    // Cross-multiplying keeps the order because denominators are positive: 1/3 < 1/2 since 2 < 3.
    return static_cast<Wide>(a.m_num) * b.m_den < static_cast<Wide>(b.m_num) * a.m_den;
}

Rational::Mixed Rational::toMixed() const
{
    Mixed m;
    m.negative = m_num < 0;
    const qint64 size = m.negative ? -m_num : m_num;
    m.whole = size / m_den;
    // -7/3 gives whole 2 and rest 1 over 3. The rest needs no reducing: a factor shared with m_den
    // would also divide the numerator.
    const qint64 rest = size % m_den;
    if (rest != 0) {
        m.numerator = rest;
        m.denominator = m_den;
    }
    return m;
}

namespace {
template <class Op>
std::optional<Rational> both(const std::optional<Rational>& a, const std::optional<Rational>& b, Op op)
{
    if (!a || !b)
        return std::nullopt;
    return op(*a, *b);
}
}  // namespace

std::optional<Rational> operator+(const std::optional<Rational>& a, const std::optional<Rational>& b)
{
    // Inside the lambda the operands are plain Rationals, which select the plain operator rather
    // than this overload again.
    return both(a, b, [](const Rational& x, const Rational& y) { return x + y; });
}
std::optional<Rational> operator-(const std::optional<Rational>& a, const std::optional<Rational>& b)
{
    return both(a, b, [](const Rational& x, const Rational& y) { return x - y; });
}
std::optional<Rational> operator*(const std::optional<Rational>& a, const std::optional<Rational>& b)
{
    return both(a, b, [](const Rational& x, const Rational& y) { return x * y; });
}
std::optional<Rational> operator/(const std::optional<Rational>& a, const std::optional<Rational>& b)
{
    return both(a, b, [](const Rational& x, const Rational& y) { return x / y; });
}

}  // namespace tv
