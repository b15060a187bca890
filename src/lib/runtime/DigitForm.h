#pragma once
// A number as an exact string of decimal digits: the working form behind number text,
// pattern formatting and currency text. value = 0.d1d2d3... x 10^point, with no leading
// or trailing zeros in the digits (no digits at all for zero).

#include <QString>
#include <QStringView>
#include <string>

#include "lib/runtime/Decimal.h"
#include "lib/runtime/NumberLocale.h"

namespace tv {

struct DigitForm {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }

    // The double rounded to the given number of significant digits (15 for doubles, 7 for
    // single precision).
    static DigitForm fromDouble(double x, int significant);
    static DigitForm fromDecimal(const Decimal& d);
    // Plain "." number text, for example "-12.5" or "1.5E-20".
    static DigitForm fromText(QStringView plain);

    // Rounded half away from zero to the given number of decimals (negative: tens ...).
    DigitForm roundedAwayFromZero(int decimals) const;

    // Shortest text; exponent form when the leading digit is beyond the significant
    // digits on either side of the decimal point.
    QString plainText(int significant, const QString& decimalSeparator) const;
    QString format(QStringView pattern, const NumberLocale& loc) const;
    QString currencyText(const NumberLocale& loc) const;

    // Whole-part digits (at least minDigits, zero-padded), grouped when asked.
    QString wholeText(int minDigits, const QString& groupSeparator) const;
    // The first count decimals, zero-padded.
    std::string decimals(int count) const;

private:
    void trim();
};

}  // namespace tv
