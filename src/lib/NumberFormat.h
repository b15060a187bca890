#pragma once
// Number text of the worksheets: grouped numbers with as many decimals as the question
// was built with, currency amounts in the user's format, and the decimal separator of the
// user's regional settings (NumberLocale::current()).

#include <QString>
#include <QVariant>

#include "lib/runtime/Decimal.h"

namespace tv {

// The value (a number, or a text such as a label caption) as grouped number text.
// currency not 0: the value is an amount in cents, shown as currency text of value x 0.01.
// Otherwise with a multiplier: value x multiplier with as many decimals as the
// multiplier's text has (5 with 0.001 gives 0.005); with multiplier 0: as many decimals as
// the value's own text has. At most nine decimals. A text that is not a number comes back
// unchanged; a value that cannot be multiplied gives an empty text.
QString FormatDecimalNumber(const QVariant& value, double multiplier = 0, int currency = 0);

// An exact value as grouped number text with every decimal it has (no nine-decimal limit)
// and at least `leastDecimals` of them: 0.0000007, 123,400, 12.0 with one at least.
QString FormatExact(const Decimal& value, int leastDecimals = 0);

// The number text with "###,##0" and 0 to 5 decimals; any other count gives a null
// (empty) text.
QString FormatThousands(const QString& text, int decimals);

// The number pattern "###,##0" followed by the decimal point and k zeros (k of 1 or more).
QString NumberPattern(int decimals);

// Characters after the first decimal separator of the value's text (the plain text for a
// number, the text itself for a text); 0 when there is none.
int CountDecimalPlaces(const QVariant& value);

// True when the value's text has the decimal separator and it is not the last character.
bool HasDecimalPart(const QVariant& value);

// The user's decimal separator.
QString GetDecimalSeparator();

}  // namespace tv
