#pragma once
// Rounding for answer keys: to a multiple (estimates), to the leading place value, half up
// or half to even at a chosen digit, and negation. Digits n give the place as a power of
// ten: n = 2 rounds to hundredths, 0 to whole numbers, -2 to hundreds.

#include <QVariant>

#include "lib/runtime/Decimal.h"

namespace tv {

// 10^n exactly, also for negative n (0.01 for -2); error 6 beyond 10^28 or 10^-28.
Decimal PowerOfTen(int n);

// b x (a / b rounded to a whole number, a half to the even one): 25 by 10 gives 20,
// 35 gives 40, 27 by 5 gives 25. b = 0 (or any failure) gives 0.
double RoundToMultiple(double a, double b);

// Half up, to the larger neighbour: 2.5 gives 3, -2.5 gives -2, 2.675 at 2 gives 2.68,
// 1250 at -2 gives 1300. value x 10^n + 0.5 is taken to its 15-digit decimal form before
// it is floored. A value that is not a number (or an overflow) shows an error box titled
// "RoundExt" and gives 0.
double RoundExt(const QVariant& value, int n);
// The same, except that n = 0 returns the value unchanged; its box is titled
// "RoundExtMod".
double RoundExtMod(const QVariant& value, int n);
// Half to even, comparing the exact decimal remainder with half a unit: 2.5 gives 2,
// 3.5 gives 4, 12.25 at 1 gives 12.2, 12.251 at 1 gives 12.3. Failures show a box titled
// "RoundBankers" and give 0.
double RoundBankers(double value, int n);

// The same two rules on exact decimals (a number read from its text), with no binary
// noise on the way: 1.005 at 2 gives 1.01 half up and 1.0 half to even; -2.5 at 0 gives
// -2 either way. Error 6 when a result does not fit.
Decimal RoundExtExact(const Decimal& value, int n);
Decimal RoundBankersExact(const Decimal& value, int n);

// A whole number rounded half up at its leading digit: 3456 gives 3000, 3500 gives 4000,
// 950 gives 1000, 7 stays 7, -3456 gives -3000. Empty for a value that is not a number.
QVariant RoundToLeadingPlace(const QVariant& x);

// -x; a numeric text is negated as its number; empty for a value that is not a number.
QVariant NegateNumber(const QVariant& x);
QVariant NegateNumber2(const QVariant& x);

}  // namespace tv
