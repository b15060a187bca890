/*
 * Does money arithmetic on a 64-bit count of ten-thousandths. Sums, products and quotients are
 * formed in 128 bits, brought back to four decimals by divHalfEven where needed, and narrowed by
 * checked, which raises an error instead of wrapping. Doubles and text go through Decimal.
 */
#include "lib/runtime/Currency.h"

#include "lib/runtime/VbError.h"

namespace tv {

namespace {
using i128 = __int128;

std::int64_t checked(i128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        RaiseVbError(vbErrOverflow);
    return static_cast<std::int64_t>(v);
}

// n / d rounded half to even (d > 0).
i128 divHalfEven(i128 n, i128 d)
{
    // C++ division truncates toward zero, so a negative remainder is turned into a floor quotient
    // with a remainder from 0 to d - 1. For -25000 / 10000 that gives -3 and 5000, an exact half,
    // and the odd -3 goes up to -2.
    i128 q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    const i128 twice = 2 * r;
    if (twice > d || (twice == d && (q & 1)))
        ++q;
    return q;
}
}  // namespace

Currency::Currency(long long whole) : m_raw(checked(i128(whole) * kScale)) {}

Currency Currency::fromRaw(std::int64_t tenThousandths)
{
    Currency c;
    c.m_raw = tenThousandths;
    return c;
}

Currency Currency::fromDouble(double x) { return fromDecimal(Decimal::fromDouble(x)); }

Currency Currency::fromDecimal(const Decimal& d)
{
    const Decimal r = d.roundHalfEven(4);
    i128 mag = i128(r.magnitude());
    // Rounding does not pad: 1.5 arrives as 15 with scale 1 and becomes 15000 here.
    for (int s = r.scale(); s < 4; ++s)
        mag *= 10;
    return fromRaw(checked(r.isNegative() ? -mag : mag));
}

double Currency::toDouble() const { return toDecimal().toDouble(); }

Decimal Currency::toDecimal() const
{
    const bool neg = m_raw < 0;
    using u128 = unsigned __int128;
    // Widened before negating, because the lowest 64-bit value has no positive counterpart.
    const u128 mag = neg ? u128(-(i128(m_raw))) : u128(m_raw);
    return Decimal::fromParts(neg, mag, 4);
}

QString Currency::toString() const { return toDecimal().toString(); }

Currency Currency::floor() const
{
    i128 q = m_raw / kScale;
    if (m_raw % kScale < 0)
        --q;
    return fromRaw(checked(q * kScale));
}

Currency Currency::truncate() const { return fromRaw(m_raw / kScale * kScale); }

Currency Currency::abs() const { return fromRaw(checked(m_raw < 0 ? -i128(m_raw) : i128(m_raw))); }

Currency Currency::operator-() const { return fromRaw(checked(-i128(m_raw))); }

Currency operator+(Currency a, Currency b) { return Currency::fromRaw(checked(i128(a.m_raw) + b.m_raw)); }

Currency operator-(Currency a, Currency b) { return Currency::fromRaw(checked(i128(a.m_raw) - b.m_raw)); }

Currency operator*(Currency a, Currency b)
{
    return Currency::fromRaw(checked(divHalfEven(i128(a.m_raw) * b.m_raw, Currency::kScale)));
}

Currency operator/(Currency a, Currency b)
{
    if (b.m_raw == 0)
        RaiseVbError(vbErrDivisionByZero);
    i128 n = i128(a.m_raw) * Currency::kScale;
    i128 d = b.m_raw;
    // divHalfEven needs a positive divisor, so the sign moves to the numerator.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Currency::fromRaw(checked(divHalfEven(n, d)));
}

}  // namespace tv
