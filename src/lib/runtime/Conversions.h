#pragma once
// The number rules of the program, each in one place: whole-number parts, conversions to
// whole numbers, number text, locale-aware reading of number texts, the leading-number
// read, pattern formatting and checked arithmetic. Every routine that takes a
// NumberLocale defaults to the settings in force (NumberLocale::current()).

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

#include "lib/runtime/Currency.h"
#include "lib/runtime/Decimal.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/VbError.h"

namespace tv {

// ---- Whole-number parts -------------------------------------------------------------
// Int: the largest whole number not above x (-2.5 gives -3). Fix: the fraction dropped
// (-2.5 gives -2).
double Int(double x);
double Fix(double x);

// ---- Conversion to whole numbers ----------------------------------------------------
// Nearest whole number, an exact half going to the even one (2.5 gives 2, 3.5 gives 4).
// CInt is 16-bit, CLng 32-bit; a result outside the range (or NaN) raises error 6.
// Texts are read with CDbl first (error 13 when not numeric).
double RoundHalfEven(double x);
int CInt(double x);
int CLng(double x);
// CSng: the nearest single-precision value; error 6 beyond its range.
float CSng(double x);
int CInt(const QVariant& v);
int CLng(const QVariant& v);

// ---- Number text ---------------------------------------------------------------------
// Plain text of a number: at most 15 significant digits (7 for single precision), no
// grouping, no leading blank, the locale's decimal separator; 0.1 * 3 gives "0.3".
// Exponent form from 1E+15 up and for tiny values ("1E+15", "1.5E-20").
QString NumberText(double x, const NumberLocale& loc = NumberLocale::current());
QString NumberText(float x, const NumberLocale& loc = NumberLocale::current());
// Str: the same with "." always and a leading blank for values that are not negative.
QString Str(double x);
// CStr of any value: numbers as NumberText, decimals and amounts with the locale's
// separator, True/False for Booleans, texts as they are, an empty value as "".
QString CStr(const QVariant& v, const NumberLocale& loc = NumberLocale::current());

// ---- Reading number texts -----------------------------------------------------------
// Locale-aware reading as IsNumeric and CDbl do it: blanks around, a sign before or after
// the number or parentheses for a negative one, the currency symbol before or after, the
// thousands separator anywhere in the whole part, the decimal separator, an exponent
// (E or D). Returns the number as plain "." text ("-1234.5E3"), or empty.
std::optional<QByteArray> NormalizeNumberText(const QString& text, const NumberLocale& loc = NumberLocale::current());
// Whether CDbl reads the text: written as above and within the double range ("1e400" and
// four hundred nines are no numbers; "1e-400" is 0).
bool IsNumeric(const QString& text, const NumberLocale& loc = NumberLocale::current());
// The number a text is, read as IsNumeric reads it, with a number beyond the double range
// as an infinity of its sign (four hundred nines: +infinity); nothing when it is no number.
std::optional<double> NumberOrInfinity(const QString& text, const NumberLocale& loc = NumberLocale::current());
// Numbers, Booleans and the empty value count as numeric; texts as above.
bool IsNumeric(const QVariant& v, const NumberLocale& loc = NumberLocale::current());
// Error 13 when the text is not numeric, 6 when it is beyond the double range.
double CDbl(const QString& text, const NumberLocale& loc = NumberLocale::current());
double CDbl(const QVariant& v, const NumberLocale& loc = NumberLocale::current());
// Exact reading: texts are read digit by digit, doubles keep 15 significant digits.
Decimal CDec(const QVariant& v, const NumberLocale& loc = NumberLocale::current());
Currency CCur(const QVariant& v, const NumberLocale& loc = NumberLocale::current());

// Val: the number at the start of a text, always with "." as decimal point whatever the
// locale; blanks, tabs and line feeds are skipped anywhere, reading stops at the first
// other character: "12abc" gives 12, "1,5" gives 1, " -3 4.5x" gives -34.5, "" gives 0.
// Error 6 beyond the double range.
double Val(const QString& text);

// ---- Pattern formatting -------------------------------------------------------------
// Format with a digit pattern such as "###,##0", "###,##0.00", "###,##0.0####", "##0",
// "0000" or "#,##0.00": "0" is a digit always shown, "#" a digit shown when needed, a
// "," between digit places groups the whole part by threes with the locale's thousands
// separator, "." is the locale's decimal separator. The value is rounded half away from
// zero at the last decimal place, starting from its 15-significant-digit decimal form
// (2.675 with two decimals gives 2.68). A negative value gets a leading minus unless it
// rounds to zero. Text before the first and after the last place is copied. A decimal
// separator with no digits after it is left out ("###,##0.##" of 5 gives "5").
// The named format "Scientific" gives a mantissa with two decimals and a signed
// two-digit exponent (1.23E+02); "0.00E+00" patterns work the same way.
// Texts that are numbers are formatted as their number; other texts (and number texts
// beyond the double range) come back unchanged.
QString Format(double x, QStringView pattern, const NumberLocale& loc = NumberLocale::current());
QString Format(const Decimal& x, QStringView pattern, const NumberLocale& loc = NumberLocale::current());
QString Format(const QVariant& v, QStringView pattern, const NumberLocale& loc = NumberLocale::current());

// Currency text: the amount with the locale's currency digits (rounded half away from
// zero), grouping, symbol and positive or negative layout: 12.34 gives "$12.34", -1.5
// gives "-$1.50" or "($1.50)" as the locale says.
QString CurrencyText(double amount, const NumberLocale& loc = NumberLocale::current());
QString CurrencyText(const Decimal& amount, const NumberLocale& loc = NumberLocale::current());

// ---- Checked arithmetic -------------------------------------------------------------
// Results that would be inf or NaN raise errors instead: beyond the double range 6,
// 0 / 0 also 6, a non-zero number divided by 0 error 11, a square root of a negative
// number, a logarithm of 0 or less and a negative base raised to a fractional power 5.
double Checked(double result);  // error 6 for inf and NaN
double Divide(double a, double b);
double Power(double base, double exponent);
double Sqr(double x);
double Log(double x);
double Exp(double x);
// Integer division and remainder: both operands rounded half to even to 32-bit whole
// numbers first (error 6 outside), error 11 when the divisor rounds to 0; the quotient
// drops its fraction, the remainder has the sign of the left operand (-7 Mod 3 is -1).
int IntDivide(double a, double b);
int Mod(double a, double b);

}  // namespace tv
