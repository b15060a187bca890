#pragma once
// Exact decimal numbers: up to 28 decimals and a 96-bit magnitude (about 29 significant
// digits), as answer keys need when sums of decimals must not pick up binary noise.
// A double converts keeping 15 significant digits, so 2.675 becomes exactly 2.675.
// Results that do not fit raise error 6; a division by zero raises error 11.

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace tv {

class Decimal {
public:
    using u128 = unsigned __int128;

    constexpr Decimal() = default;
    Decimal(int v) : Decimal(static_cast<long long>(v)) {}
    Decimal(long long v);

    // The double's 15-significant-digit decimal form; error 6 outside the range.
    static Decimal fromDouble(double x);
    // Plain text with "." as decimal point: [+|-]digits[.digits][E[+|-]digits].
    // Empty when the text is not such a number; error 6 when it is too large.
    static std::optional<Decimal> fromString(QStringView text);
    // The largest magnitude: 79228162514264337593543950335.
    static Decimal maxValue();

    double toDouble() const;
    // Whole number in the 64-bit range after truncation; error 6 outside it.
    long long toInt64() const;
    // Plain text with "." and without trailing zeros: "12.5", "-0.001", "0".
    QString toString() const;

    bool isZero() const { return m_mag == 0; }
    bool isNegative() const { return m_neg; }
    bool isInteger() const;
    int scale() const { return m_scale; }

    Decimal floor() const;      // largest whole number not above the value
    Decimal truncate() const;   // the fraction dropped
    Decimal abs() const;
    Decimal roundHalfEven(int decimals) const;
    Decimal roundHalfAwayFromZero(int decimals) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // Raw parts (magnitude below 2^96, scale 0 to 28).
    u128 magnitude() const { return m_mag; }
    static Decimal fromParts(bool negative, u128 magnitude, int scale);

private:
    u128 m_mag = 0;
    int m_scale = 0;
    bool m_neg = false;
};

}  // namespace tv

Q_DECLARE_METATYPE(tv::Decimal)
