/*
 * Implements exact decimal numbers as a sign, a whole magnitude below 2^96 and a count of decimals
 * from 0 to 28. Sums, products and parsed texts are built exactly in 256 bits and then pass
 * through normalise, which rounds them back into that form or raises the overflow error. Division
 * instead develops its quotient digit by digit in 128 bits. Doubles enter and leave through
 * decimal text, so both directions rest on fromString or toString.
 */
#include "lib/runtime/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/runtime/VbError.h"
#include "lib/runtime/WideUnsigned.h"

namespace tv {

namespace {
using u128 = Decimal::u128;
using u64 = std::uint64_t;

constexpr int kMaxScale = 28;
constexpr u128 kLimit = (u128(1) << 96);  // magnitudes stay below this

// Unsigned 256-bit scratch number for aligned sums and full products.
using U256 = WideUnsigned<4>;

// Drops the lowest `count` digits and rounds what is left: half to even, or half away
// from zero. `stickyBelow` tells that non-zero digits were already cut off below.
void dropDigits(U256& mag, int count, bool halfEven, bool stickyBelow = false)
{
    if (count <= 0)
        return;
    int last = 0;
    bool sticky = stickyBelow;
    // Digits leave from the lowest up, so last ends as the highest dropped digit and sticky
    // records whether a non-zero one lay below it. Dropping two digits from 12350 leaves an exact
    // half and the odd 123 becomes 124; from 12250 the even 122 stays.
    for (int i = 0; i < count; ++i) {
        if (last != 0)
            sticky = true;
        last = int(mag.divSmall(10));
    }
    const bool odd = (mag.w[0] & 1u) != 0;
    if (halfEven ? (last > 5 || (last == 5 && (sticky || odd))) : last >= 5) {
        U256 one;
        one.w[0] = 1;
        mag.add(one);
    }
}

// Digits needed beyond 96 bits (at least).
int excessDigits(const U256& mag)
{
    U256 m = mag;
    int n = 0;
    while (!m.fits96()) {
        m.divSmall(10);
        ++n;
    }
    return n;
}

// Brings a magnitude into range (scale at most 28, below 2^96) by dropping digits with
// rounding half to even; error 6 when even the whole number does not fit.
Decimal normalise(bool neg, U256 mag, int scale, bool stickyBelow = false)
{
    while (scale > kMaxScale || !mag.fits96()) {
        // At least one digit goes per pass. A second pass is needed when rounding up carries the
        // magnitude to exactly 2^96. Only decimals may be dropped, so needing more than scale
        // means the whole part is too large.
        const int drop = std::max(scale - kMaxScale, std::max(excessDigits(mag), 1));
        if (drop > scale)
            RaiseVbError(vbErrOverflow);
        dropDigits(mag, drop, true, stickyBelow);
        scale -= drop;
        stickyBelow = false;  // a rounded-up value that still does not fit is exact
    }
    return Decimal::fromParts(neg, mag.low128(), scale);
}

U256 scaledUp(u128 mag, int by)
{
    U256 r = U256::from(mag);
    for (int i = 0; i < by; ++i)
        r.mulSmall(10);  // by <= 28 and mag < 2^96: stays far below 2^256
    return r;
}

std::string digitsOf(u128 v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v) {
        s.push_back(char('0' + int(v % 10)));
        v /= 10;
    }
    return std::string(s.rbegin(), s.rend());
}

u128 pow10(int n)
{
    u128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}
}  // namespace

Decimal::Decimal(long long v)
{
    m_neg = v < 0;
    // Adding 1 before negating keeps the lowest long long value from overflowing.
    m_mag = m_neg ? u128(-(v + 1)) + 1 : u128(v);
}

// Stores the parts unchecked, so callers must supply a magnitude below 2^96 and a scale from 0 to
// 28. Zero loses its minus sign here, which the comparison relies on because it looks at signs
// first.
Decimal Decimal::fromParts(bool negative, u128 magnitude, int scale)
{
    Decimal d;
    d.m_mag = magnitude;
    d.m_scale = scale;
    d.m_neg = negative && magnitude != 0;
    return d;
}

Decimal Decimal::maxValue() { return fromParts(false, kLimit - 1, 0); }

Decimal Decimal::fromDouble(double x)
{
    if (!std::isfinite(x))
        RaiseVbError(vbErrOverflow);
    if (x == 0)
        return Decimal();
    char buf[40];
    // One digit before the point and 14 after make 15 significant digits, which hides binary
    // noise: 0.1 * 3 is read back as 0.3.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    auto d = fromString(QString::fromLatin1(buf));
    if (!d)
        RaiseVbError(vbErrOverflow);
    return *d;
}

// Returns nothing for malformed text, including blanks or trailing characters, but raises the
// overflow error for a well-formed number that is too large.
std::optional<Decimal> Decimal::fromString(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool neg = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        neg = text[i++] == u'-';
    std::string digits;  // significant digits, at most 40 kept
    int scale = 0;       // decimals of the kept digits
    int dropped = 0;     // whole-part digits beyond the kept ones
    bool sticky = false, any = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        any = true;
        // Leading zeros take none of the 40 places, yet those after the point still count as
        // decimals: "0.05" keeps the digit 5 with scale 2.
        if (digits.empty() && c == u'0') {
            if (point)
                ++scale;
            continue;
        }
        if (digits.size() < 40) {
            digits.push_back(char(c.unicode()));
            if (point)
                ++scale;
        } else {
            if (c != u'0')
                sticky = true;
            if (!point)
                ++dropped;
        }
    }
    if (!any)
        return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (text[i] == u'-' || text[i] == u'+'))
            eneg = text[i++] == u'-';
        bool edigits = false;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            edigits = true;
            // The cap stops the exponent below 1000000, so a long run of digits cannot overflow it
            // while the value stays far out of range.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (!edigits)
            return std::nullopt;
        if (eneg)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    // Only zeros were read, so the result is plain zero whatever the sign or exponent.
    if (digits.empty())
        return Decimal();
    // Net decimals after the exponent: "12.5e3" has digits 125, scale 1 and exponent 3, giving -2,
    // so two zeros are appended below. The digit count minus this value is the length of the whole
    // part, here 5.
    long long sc = scale - dropped - exponent;
    // Whole part longer than 29 digits can never fit.
    if (static_cast<long long>(digits.size()) - sc > 29)
        RaiseVbError(vbErrOverflow);
    U256 mag;
    for (char c : digits) {
        mag.mulSmall(10);
        U256 d;
        d.w[0] = u64(c - '0');
        mag.add(d);
    }
    while (sc < 0) {
        mag.mulSmall(10);
        ++sc;
    }
    if (sc > 400) {  // far below the smallest step: zero
        return Decimal();
    }
    // If sticky is set, 40 digits were kept, which exceeds 96 bits, so normalise is certain to
    // drop digits and take the flag into account.
    return normalise(neg, mag, int(sc), sticky);
}

double Decimal::toDouble() const
{
    const QByteArray s = toString().toLatin1();
    double v = 0;
    // Parsing the text gives the nearest double in one rounding, independent of the locale.
    std::from_chars(s.constData(), s.constData() + s.size(), v);
    return v;
}

long long Decimal::toInt64() const
{
    // The fraction is dropped, not rounded. The negative limit is one larger, since the 64-bit
    // range reaches down to -2^63.
    const u128 whole = m_mag / pow10(m_scale);
    const u128 limit = m_neg ? (u128(1) << 63) : (u128(1) << 63) - 1;
    if (whole > limit)
        RaiseVbError(vbErrOverflow);
    return m_neg ? static_cast<long long>(-whole) : static_cast<long long>(whole);
}

QString Decimal::toString() const
{
    std::string s = digitsOf(m_mag);
    if (m_scale > 0) {
        // Pads so that one digit stands before the point: 5 with scale 2 becomes "005", then
        // "0.05". Trailing zeros are stripped only when there are decimals, so a whole 100 keeps
        // its zeros.
        if (int(s.size()) <= m_scale)
            s.insert(0, std::string(m_scale - s.size() + 1, '0'));
        s.insert(s.size() - m_scale, 1, '.');
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (m_neg)
        s.insert(0, 1, '-');
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool Decimal::isInteger() const { return m_scale == 0 || m_mag % pow10(m_scale) == 0; }

Decimal Decimal::truncate() const { return fromParts(m_neg, m_mag / pow10(m_scale), 0); }

Decimal Decimal::floor() const
{
    Decimal t = truncate();
    // Truncation moves a negative value up, so -2.5 gives -2 and needs one less to reach -3.
    if (m_neg && !isInteger())
        t = t - Decimal(1);
    return t;
}

Decimal Decimal::abs() const { return fromParts(false, m_mag, m_scale); }

namespace {
// Rounds to the wanted number of decimals (which may be negative: tens, hundreds).
Decimal roundTo(bool neg, u128 m, int scale, int decimals, bool halfEven)
{
    // Nothing to round; the value keeps its smaller scale and is not padded to the wanted
    // decimals.
    if (decimals >= scale)
        return Decimal::fromParts(neg, m, scale);
    U256 mag = U256::from(m);
    dropDigits(mag, scale - decimals, halfEven);
    // Negative decimals put the dropped places back as zeros: 1250 at -2 becomes 12 and then 1200
    // half to even, or 13 and 1300 half away from zero.
    for (scale = decimals; scale < 0; ++scale)
        if (!mag.mulSmall(10))
            RaiseVbError(vbErrOverflow);
    return normalise(neg, mag, scale);
}
}  // namespace

Decimal Decimal::roundHalfEven(int decimals) const { return roundTo(m_neg, m_mag, m_scale, decimals, true); }

Decimal Decimal::roundHalfAwayFromZero(int decimals) const
{
    return roundTo(m_neg, m_mag, m_scale, decimals, false);
}

Decimal Decimal::operator-() const { return fromParts(!m_neg, m_mag, m_scale); }

namespace {
// Aligns both operands to the larger scale, adds magnitudes of equal sign, and otherwise subtracts
// the smaller from the larger and takes the larger one's sign. Rounding happens once, in
// normalise.
Decimal addSigned(bool an, u128 am, int as, bool bn, u128 bm, int bs)
{
    const int scale = std::max(as, bs);
    U256 a = scaledUp(am, scale - as);
    U256 b = scaledUp(bm, scale - bs);
    if (an == bn) {
        a.add(b);
        return normalise(an, a, scale);
    }
    if (a.cmp(b) >= 0) {
        a.sub(b);
        return normalise(an, a, scale);
    }
    b.sub(a);
    return normalise(bn, b, scale);
}
}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b)
{
    return addSigned(a.m_neg, a.m_mag, a.m_scale, b.m_neg, b.m_mag, b.m_scale);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return addSigned(a.m_neg, a.m_mag, a.m_scale, !b.m_neg, b.m_mag, b.m_scale);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    // The full product stays below 2^192 with up to 56 decimals, so it is rounded only once.
    return normalise(a.m_neg != b.m_neg, U256::mul(a.m_mag, b.m_mag), a.m_scale + b.m_scale);
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.m_mag == 0)
        RaiseVbError(vbErrDivisionByZero);
    const bool neg = a.m_neg != b.m_neg;
    if (a.m_mag == 0)
        return Decimal();
    const u128 B = b.m_mag;
    u128 q = a.m_mag / B;
    u128 r = a.m_mag % B;
    int scale = a.m_scale - b.m_scale;
    // Long division digit by digit while the quotient has room and the scale allows.
    while ((r != 0 || scale < 0) && scale < kMaxScale && q < (kLimit - 9) / 10) {
        r *= 10;
        q = q * 10 + r / B;
        r %= B;
        ++scale;
    }
    if (scale < 0) {
        U256 m = U256::from(q);
        while (scale < 0) {
            if (!m.mulSmall(10))
                RaiseVbError(vbErrOverflow);
            ++scale;
        }
        return normalise(neg, m, 0);
    }
    if (r != 0) {
        // The next digit of the quotient and whatever follows it decide the rounding, half to
        // even; normalise takes care of a carry that reaches 2^96.
        const u128 r10 = r * 10;
        const int next = int(r10 / B);
        const bool rest = (r10 % B) != 0;
        if (next > 5 || (next == 5 && (rest || (q & 1))))
            ++q;
    }
    return normalise(neg, U256::from(q), scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.m_neg != b.m_neg)
        return a.m_neg ? std::strong_ordering::less : std::strong_ordering::greater;
    const int scale = std::max(a.m_scale, b.m_scale);
    // Compared at a common scale, so 1.5 equals 1.50. For two negatives the order of the
    // magnitudes is reversed.
    const int c = scaledUp(a.m_mag, scale - a.m_scale).cmp(scaledUp(b.m_mag, scale - b.m_scale));
    const int s = a.m_neg ? -c : c;
    return s < 0 ? std::strong_ordering::less : s > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace tv
