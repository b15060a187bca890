#pragma once
// 64-bit fixed-point amounts with four decimals (about ±9.2 x 10^14, exact), the type of
// money amounts and of the values read out in words. Conversions round half to even at
// the fourth decimal; overflow raises error 6 and a division by zero error 11.

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>

#include "lib/runtime/Decimal.h"

namespace tv {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    Currency(int v) : Currency(static_cast<long long>(v)) {}
    Currency(long long whole);

    static Currency fromRaw(std::int64_t tenThousandths);
    static Currency fromDouble(double x);  // through its 15-digit decimal form
    static Currency fromDecimal(const Decimal& d);

    std::int64_t raw() const { return m_raw; }
    double toDouble() const;
    Decimal toDecimal() const;
    QString toString() const;  // plain, "." as decimal point, no trailing zeros

    Currency floor() const;
    Currency truncate() const;
    Currency abs() const;

    Currency operator-() const;
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);
    friend auto operator<=>(Currency a, Currency b) = default;
    friend bool operator==(Currency a, Currency b) = default;

private:
    std::int64_t m_raw = 0;
};

}  // namespace tv

Q_DECLARE_METATYPE(tv::Currency)
