#pragma once
// Fractions for the fraction worksheets: greatest common divisor, reduction, and decimals
// shown as fractions and mixed numbers.

#include "lib/runtime/Decimal.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace tv {

// The greatest common divisor as an exact decimal, or the error text when an argument is
// not a whole number.
struct GcdResult {
    std::optional<Decimal> value;
    QString errorText;  // "ERROR: Invalid numeric argument(s)" when value is empty

    bool isError() const { return !value.has_value(); }
    // The result as the routine hands it back: the number, or the error text.
    QVariant toVariant() const;
};

// Greatest common divisor of two whole numbers (numbers or number texts, up to 28 digits);
// signs are ignored, one zero gives the other's absolute value, two zeros give 0. An
// argument that is not numeric, or whose text holds the decimal separator, gives the error
// text instead; nothing is raised.
GcdResult GetGCD(const QVariant& a, const QVariant& b);

// Divides numerator and denominator in place by their greatest common divisor. value gets
// numerator / denominator (unchanged when the denominator is 0); reducible is True unless
// the divisor was 1. A step that fails is skipped: a divisor beyond 16 bits leaves both
// numbers as they were. Signs are kept (-4/6 gives -2/3); 0/5 gives 0/1.
void ReduceFraction(qint16& numerator, qint16& denominator, double& value, bool& reducible);

// Continued-fraction expansion of x (above 0) into numerator / denominator in lowest
// terms: 0.75 gives 3/4, 2.5 gives 5/2. x = 0 raises error 11, a denominator beyond 32 bits
// error 6. When the expansion ends on exactly 50000 the outputs keep their values.
void DecimalToFraction(double x, qint32& numerator, qint32& denominator);

// Whole part (only for x above 1) and the fraction of the fractional part (only when it
// is not 0); outputs that are not assigned keep the caller's values (callers preset 0).
void DecimalToMixedNumber(double x, qint32& whole, qint32& numerator, qint32& denominator);

// The fractional part of |x|: 2.75 and -2.75 both give 0.75.
double FractionalPart(double x);

}  // namespace tv
