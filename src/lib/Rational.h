#pragma once
// Exact fractions on 64-bit integers for the fraction worksheets' answers. Every value is
// kept in lowest terms with a positive denominator; arithmetic runs on 128-bit
// intermediates and gives no value (std::nullopt) when a result does not fit 64 bits or a
// division is by zero, so an answer is either exact or absent, never rounded.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tv {

class Rational {
public:
    // 0/1.
    constexpr Rational() = default;
    // A whole number.
    constexpr Rational(qint64 whole) : m_num(whole) {}

    // numerator / denominator in lowest terms; no value for a zero denominator.
    static std::optional<Rational> of(qint64 numerator, qint64 denominator);
    // whole + numerator / denominator (a mixed number as a page shows it: the fraction adds
    // to the whole part's size, away from zero for a negative whole part); no value for a
    // zero denominator or a value beyond 64 bits.
    static std::optional<Rational> mixed(qint64 whole, qint64 numerator, qint64 denominator);
    // A number text in the user's locale with digit groups and decimals ("1,234", "2.5",
    // "-0.75") read exactly: 2.5 is 5/2. No value for a text that is not a number or does
    // not fit 64 bits.
    static std::optional<Rational> fromText(const QString& text);

    qint64 numerator() const { return m_num; }
    qint64 denominator() const { return m_den; }
    bool isWhole() const { return m_den == 1; }
    bool isNegative() const { return m_num < 0; }
    bool isZero() const { return m_num == 0; }

    friend std::optional<Rational> operator+(const Rational& a, const Rational& b);
    friend std::optional<Rational> operator-(const Rational& a, const Rational& b);
    friend std::optional<Rational> operator*(const Rational& a, const Rational& b);
    // No value when b is 0.
    friend std::optional<Rational> operator/(const Rational& a, const Rational& b);
    friend bool operator==(const Rational& a, const Rational& b) { return a.m_num == b.m_num && a.m_den == b.m_den; }
    friend bool operator<(const Rational& a, const Rational& b);

    // The value as a mixed number: whole part and a proper fraction in lowest terms, both
    // of the size of the value, with its sign apart. A whole value has numerator and
    // denominator 0; a value below 1 has whole part 0.
    struct Mixed {
        bool negative = false;
        qint64 whole = 0;
        qint64 numerator = 0;
        qint64 denominator = 0;
    };
    Mixed toMixed() const;

private:
    static std::optional<Rational> reduced(__int128 numerator, __int128 denominator);
    qint64 m_num = 0;
    qint64 m_den = 1;
};

// Applies a binary operation to two optional values: no value when either has none.
std::optional<Rational> operator+(const std::optional<Rational>& a, const std::optional<Rational>& b);
std::optional<Rational> operator-(const std::optional<Rational>& a, const std::optional<Rational>& b);
std::optional<Rational> operator*(const std::optional<Rational>& a, const std::optional<Rational>& b);
std::optional<Rational> operator/(const std::optional<Rational>& a, const std::optional<Rational>& b);

}  // namespace tv
