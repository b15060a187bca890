#pragma once
// Numbers and amounts of money in English words. Every word carries a leading blank, so
// results concatenate without further spacing; callers trim before showing. The joiner
// texts are either empty or " and".

#include "lib/runtime/Currency.h"

#include <QString>
#include <QtGlobal>

namespace tv {

// Words of the value rounded down to a whole number: " three hundred and twenty-five".
// The joiner follows " hundred" only when tens or units follow it in that group.
QString NumberToWords(const Currency& value, const QString& joiner);
// A double is first taken as an amount (four decimals, half to even; error 6 beyond it).
inline QString NumberToWords(double value, const QString& joiner)
{
    return NumberToWords(Currency::fromDouble(value), joiner);
}

// Words of an amount: " twelve dollars and thirty-four cents". Currency code 0 dollars and
// cents, 1 pounds and pence, 2 euros and cents; other codes give no unit words. The amount
// is rounded to whole cents first (half to even), and whole and cents are both taken from
// that, so -1.25 reads " negative one dollar and twenty-five cents".
QString MoneyToWords(const Currency& amount, qint16 currencyCode, const QString& hundredsJoiner,
                     const QString& unitsJoiner);
inline QString MoneyToWords(double amount, qint16 currencyCode, const QString& hundredsJoiner,
                            const QString& unitsJoiner)
{
    return MoneyToWords(Currency::fromDouble(amount), currencyCode, hundredsJoiner, unitsJoiner);
}

// The name of a place of a number: place 0 "ones", 1 "tens", 2 "hundreds", 3 "thousands" ...
// up to 14 "hundred trillions"; the decimal places -1 "tenths", -2 "hundredths" ... down to
// -6 "millionths". With singular: "one", "ten", "tenth" ... (the value of a digit 1). Any
// other place gives "".
QString PlaceValueName(int place, bool singular);

}  // namespace tv
