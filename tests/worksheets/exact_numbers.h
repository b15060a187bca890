#pragma once
// Exact numbers for checking answer keys, written apart from the program's own number
// routines: a value is a whole number m over 10 to the power `scale`, read from and
// written to number texts digit by digit, multiplied by fractions whose denominators have
// only the factors 2 and 5, and rounded half to even.

#include <QString>
#include <optional>

namespace tv::test {

using i128 = __int128;

struct Exact {
    i128 m = 0;
    int scale = 0;

    static Exact whole(long long v) { return {v, 0}; }
    bool operator==(const Exact& o) const
    {
        Exact a = *this, b = o;
        while (a.scale < b.scale)
            a.m *= 10, ++a.scale;
        while (b.scale < a.scale)
            b.m *= 10, ++b.scale;
        return a.m == b.m;
    }
};

inline i128 pow10(int k)
{
    i128 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The value without trailing zeros in its decimals.
inline Exact trimmed(Exact x)
{
    while (x.scale > 0 && x.m % 10 == 0)
        x.m /= 10, --x.scale;
    return x;
}

// "1,234.5", "-0.07", "12": digits, one point, group marks in the whole part; nothing else.
inline std::optional<Exact> readExact(const QString& text, QChar group = u',', QChar point = u'.')
{
    Exact x;
    bool neg = false, seenPoint = false, digits = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i == 0 && c == u'-') {
            neg = true;
        } else if (c.isDigit()) {
            x.m = x.m * 10 + c.digitValue();
            digits = true;
            if (seenPoint)
                ++x.scale;
        } else if (c == point && !seenPoint) {
            seenPoint = true;
        } else if (c == group && !seenPoint) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (neg)
        x.m = -x.m;
    return x;
}

// The text of a value: no trailing zeros, the point only with decimals, the whole part
// grouped by threes when a group mark is given.
inline QString exactText(Exact x, QChar group = QChar(), QChar point = u'.')
{
    x = trimmed(x);
    const bool neg = x.m < 0;
    i128 mag = neg ? -x.m : x.m;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(mag % 10)));
        mag /= 10;
    } while (mag > 0);
    while (digits.size() <= x.scale)
        digits.prepend(u'0');
    QString whole = digits.left(digits.size() - x.scale);
    const QString decimals = digits.mid(digits.size() - x.scale);
    if (!group.isNull())
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, group);
    QString out = (neg && (x.m != 0) ? QStringLiteral("-") : QString()) + whole;
    if (!decimals.isEmpty())
        out += point + decimals;
    return out;
}
inline QString groupedText(const Exact& x) { return exactText(x, u','); }
inline QString plainText(const Exact& x) { return exactText(x); }

// x times num / den, exact; den has no prime factors but 2 and 5.
inline Exact times(Exact x, i128 num, i128 den = 1)
{
    x.m *= num;
    while (den % 10 == 0)
        den /= 10, ++x.scale;
    while (den % 2 == 0)
        den /= 2, x.m *= 5, ++x.scale;
    while (den % 5 == 0)
        den /= 5, x.m *= 2, ++x.scale;
    return x;
}

// The largest whole number not above x times num / den (den > 0, any den).
inline i128 floorTimes(const Exact& x, i128 num, i128 den)
{
    const i128 top = x.m * num;
    const i128 bottom = den * pow10(x.scale);
    i128 q = top / bottom;
    if ((top % bottom != 0) && ((top < 0) != (bottom < 0)))
        --q;
    return q;
}

// x times num / den rounded to `decimals`, an exact half going to the even neighbour.
inline Exact roundHalfEvenTimes(const Exact& x, i128 num, i128 den, int decimals)
{
    // value * 10^decimals = x.m * num * 10^decimals / (den * 10^scale)
    const i128 top = x.m * num * pow10(decimals);
    const i128 bottom = den * pow10(x.scale);
    i128 q = floorTimes(Exact{top, 0}, 1, bottom);
    const i128 rest2 = 2 * (top - q * bottom);  // twice the remainder, 0 <= rest2 < 2 * bottom
    if (rest2 > bottom || (rest2 == bottom && q % 2 != 0))
        ++q;
    return Exact{q, decimals};
}

}  // namespace tv::test
