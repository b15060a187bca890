#pragma once
// General mathematics: the angle line of the angle worksheet, greatest common factor and
// primes, wind chill, minimum and maximum, random integers, rounding variants, Roman
// numerals and a few decimal routines.
//
// The general routines (angles, percent, Subtract, random integers, GCF, rounding down,
// minimum and maximum, primes, wind chill, triangle) catch every failure, show the error
// box titled with their own name (through ShowRoutineError) and return 0, False or an
// empty value. The Roman numeral and root routines pass errors to the caller; the decimal
// routines skip failing steps.

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "lib/runtime/Decimal.h"

namespace tv {

// The drawing surface of the line routines (the page canvas, the printer): draws one
// straight line from (x1, y1) to (x2, y2) in a colour (0x00BBGGRR) with its current pen.
using LineSurface = std::function<void(double x1, double y1, double x2, double y2, qint32 colour)>;

// Angles convert with this 15-digit value of pi.
inline constexpr double kPi15 = 3.14159265358979;

// Draws a black line from (x, y) to (x + sin(a) * length, y + cos(a) * length), a being the
// angle in radians: 0 points along +y (down the page), 90 along +x.
void DrawLineAtAngle(const LineSurface& surface, qint16 x, qint16 y, double angle, qint16 length);
// Draws an equilateral triangle of side size centred on (x, y), turned by angle degrees.
void DrawTriangle(const LineSurface& surface, float x, float y, double angle, qint16 size);

double DegToRad(double x);
double RadToDeg(double x);
// Int(100 * part / whole) as a 16-bit number.
qint16 ScalePercent(double part, double whole);
// a - b on the 15-digit decimal forms of both.
double Subtract(double a, double b);
// Reseeds from the clock, then a uniform whole number from low to high.
qint32 GetRandomInt(qint32 low, qint32 high);
// Greatest common factor of |a| and |b|: a zero on either side gives the other's absolute
// value (two zeros give 0).
qint32 GetGCF(qint32 a, qint32 b);
// Lowest common multiple |a·b| / gcd(a, b); 0 when either is 0. A multiple beyond 64 bits
// shows the error box and gives 0.
qint64 GetLCM(qint64 a, qint64 b);
// Nearest value at n decimals, an exact half going down (2.5 gives 2, -2.5 gives -3).
double RoundDown(double value, qint16 n);

// The larger (smaller) of the values that are not null; of equal values the later one;
// all null give null. Numbers compare as numbers, anything else as text.
QVariant MaxOfTwo(const QVariant& a, const QVariant& b);
QVariant MinOfTwo(const QVariant& a, const QVariant& b);
QVariant MaxOfThree(const QVariant& a, const QVariant& b, const QVariant& c);
QVariant MinOfThree(const QVariant& a, const QVariant& b, const QVariant& c);

// Prime test on |n|: trial division by odd numbers up to its square root.
bool IsNumberPrime(qint32 n);
// Prime factors of n, ascending with multiplicity (trial division up to the square root of
// what is left). A composite n gives 0 at index 0 and
// the factors from index 1 (12 gives 0, 2, 2, 3); a prime, and any n below 3, is stored
// alone at index 0 (7 gives 7, 1 gives 1, 0 gives 0).
void PrimeFactors(qint32 n, std::vector<qint32>& factors);

// Classic wind chill: degrees Celsius and km/h (on exact decimals), degrees Fahrenheit and
// mph; below 4 the temperature itself.
double ComputeWindChillMetric(double temperature, double windSpeed);
double ComputeWindChillEnglish(double temperature, double windSpeed);

// Upper-case Roman numeral ("M" repeated without limit; 0 gives "").
QString IntegerToRoman(qint32 n);
// Value of a Roman numeral in any case, or -1 for four equal I, X or C in a row, a doubled
// V, L or D, or an invalid subtractive pair.
qint32 RomanToInteger(const QString& text);
// 1, 5, 10, 50, 100, 500, 1000 for the letter codes 1 to 7 (I to M); 0 otherwise.
qint32 RomanDigitValue(int code);

// m * (q / m^p)^(1/p) for the largest m whose p-th power divides q: 12 with p = 2 gives
// "2 * 3^(1/2)".
QString SimplifyRootText(qint16 p, qint16 q);
// The largest whole number the roots below take: 2^53, up to which a double holds every
// whole number.
inline constexpr qint64 kLargestExactRoot = qint64(1) << 53;
// The degree-th root (2 to 6) of a whole number x (0 to kLargestExactRoot), rounded half up
// to `decimals` places (0 to 15), every digit exact: a perfect power gives its base (the cube
// root of 669,485,563,505,641 is 87481, never 87480.9999999999), any other number the root's
// own digits. Error 5 for a degree, decimals or x out of range.
Decimal ExactRoot(qint64 x, int degree, int decimals);
// The largest whole number whose degree-th power is at most x, x and the degree as
// ExactRoot takes them: the cube root of 1000 gives 10, of 999 gives 9.
qint64 WholeRoot(qint64 x, int degree);
// The number read from the value's text from its first "." on (1.25 gives 0.25); 0 when
// the text has no ".".
double GetDecimalPart(double x);
// n = 0: the value unchanged; otherwise the nearest 32-bit whole number to value * 10^n
// (a half to the even one) divided by 10^n. 0 when that fails.
double RoundToDecimalPlaces(double value, qint16 n);
// The value's text cut after places + 2 characters beyond its first "." (places 0 counts
// as 8); a text without "." comes back whole.
QString TruncateDecimalText(const QVariant& value, qint16 places);
// Always 0.
int ColonPrefixToWords(const QString& text);

}  // namespace tv
