/*
 * Converts between numbers, variants and number texts, and does arithmetic that raises an error
 * instead of returning infinity. A text is first brought by NormalizeNumberText to a plain form
 * with "." and a leading minus, and a double or a Decimal is then read from that form. In the
 * other direction a number becomes a DigitForm, which writes plain, pattern or currency text.
 * Decimal and Currency values are kept out of double where their digits matter. Failures leave
 * through RaiseVbError, and the lines after such a call rely on it not returning.
 */
#include "lib/runtime/Conversions.h"

#include <charconv>
#include <limits>
#include <cmath>
#include <cstdio>
#include <string>

#include "lib/runtime/DigitForm.h"

namespace tv {

// ---- Whole-number parts -------------------------------------------------------------

double Int(double x) { return std::floor(x); }
// Cuts towards zero, where Int goes down: -2.5 gives -2 here and -3 from Int.
double Fix(double x) { return std::trunc(x); }

double RoundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double f = std::floor(x);
    const double d = x - f;  // exact for every finite double
    if (d > 0.5)
        return f + 1;
    if (d < 0.5)
        return f;
    // An exact half goes to the even neighbour: 2.5 has f = 2 and stays 2, 3.5 has f = 3 and gives
    // 4. For -2.5 f is -3, its remainder -1 is not 0, and the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

namespace {
int wholeIn(double x, double lo, double hi)
{
    // NaN needs its own test, because both range comparisons below are false for it.
    if (std::isnan(x))
        RaiseVbError(vbErrOverflow);
    const double r = RoundHalfEven(x);
    // The range is checked after rounding: for CInt 32767.4 passes as 32767, while 32767.5 becomes
    // 32768 and raises error 6.
    if (r < lo || r > hi)
        RaiseVbError(vbErrOverflow);
    return static_cast<int>(r);
}

bool isExact(const QVariant& v)
{
    const int t = v.userType();
    return t == qMetaTypeId<Decimal>() || t == qMetaTypeId<Currency>();
}

int wholeIn(const QVariant& v, double lo, double hi)
{
    if (isExact(v)) {
        // Rounded as a decimal, because a double would lose the far digits that decide a near
        // half: 2.50000000000000000001 gives 3, but as a double it is 2.5 and would give 2.
        const Decimal d = CDec(v).roundHalfEven(0);
        if (d < Decimal(static_cast<long long>(lo)) || d > Decimal(static_cast<long long>(hi)))
            RaiseVbError(vbErrOverflow);
        return static_cast<int>(d.toInt64());
    }
    return wholeIn(CDbl(v), lo, hi);
}
}  // namespace

int CInt(double x) { return wholeIn(x, -32768.0, 32767.0); }
int CLng(double x) { return wholeIn(x, -2147483648.0, 2147483647.0); }
float CSng(double x)
{
    const float f = static_cast<float>(x);
    // A double too large for a float, such as 1e39, turns infinite in the cast; infinity and NaN
    // passed in raise the error too.
    if (!std::isfinite(f))
        RaiseVbError(vbErrOverflow);
    return f;
}

int CInt(const QVariant& v) { return wholeIn(v, -32768.0, 32767.0); }
int CLng(const QVariant& v) { return wholeIn(v, -2147483648.0, 2147483647.0); }

// ---- Number text ---------------------------------------------------------------------

namespace {
// A whole number below 10^digits prints its digits as they are, with no rounding and no
// exponent: written directly, without going through the digit form.
bool wholeBelowPlainLimit(double x, double limit) { return std::abs(x) < limit && x == std::trunc(x); }
}  // namespace

QString NumberText(double x, const NumberLocale& loc)
{
    // Below 1e15 the cast to long long is exact, and it turns -0.0 into a plain 0. NaN and
    // infinity fail the test and go on to the digit form.
    if (wholeBelowPlainLimit(x, 1e15))
        return QString::number(static_cast<long long>(x));
    return DigitForm::fromDouble(x, 15).plainText(15, loc.decimalSeparator);
}

QString NumberText(float x, const NumberLocale& loc)
{
    if (wholeBelowPlainLimit(x, 1e7))
        return QString::number(static_cast<long long>(x));
    return DigitForm::fromDouble(x, 7).plainText(7, loc.decimalSeparator);
}

QString Str(double x)
{
    // The point is "." in every locale, and a number that is not negative gets a blank in the
    // place of the minus sign: 5 gives " 5".
    const QString t = DigitForm::fromDouble(x, 15).plainText(15, QStringLiteral("."));
    return x < 0 ? t : QLatin1Char(' ') + t;
}

QString CStr(const QVariant& v, const NumberLocale& loc)
{
    const int t = v.userType();
    if (!v.isValid())
        return QString();
    // Exact types print with up to 29 digits, enough for the longest Decimal, instead of the 15 of
    // a double.
    if (t == qMetaTypeId<Decimal>())
        return DigitForm::fromDecimal(v.value<Decimal>()).plainText(29, loc.decimalSeparator);
    if (t == qMetaTypeId<Currency>())
        return DigitForm::fromDecimal(v.value<Currency>().toDecimal()).plainText(29, loc.decimalSeparator);
    switch (t) {
    case QMetaType::Double: return NumberText(v.toDouble(), loc);
    case QMetaType::Float: return NumberText(v.toFloat(), loc);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

// ---- Reading number texts -----------------------------------------------------------

namespace {
// The no-break space counts as a blank because some locales group digits with it.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

bool startsWithAt(QStringView s, qsizetype i, const QString& token)
{
    // An empty token must not match: an empty group separator would match without advancing and
    // the digit loop would never end.
    return !token.isEmpty() && s.mid(i).startsWith(token);
}

// Decimal exponent of the leading digit of a plain "." number text (for telling an
// overflow from an underflow).
long long leadingPower(const QByteArray& t)
{
    long long pos = 0;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    long long intDigits = 0, leadingZeros = 0;
    bool seenNonZero = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (!point) {
            if (seenNonZero || c != '0')
                ++intDigits, seenNonZero = true;
        } else if (!seenNonZero) {
            if (c == '0')
                ++leadingZeros;
            else
                seenNonZero = true;
        }
    }
    // "1234" has four whole digits and gives 3; "0.05" has one zero after the point and gives -2.
    pos = intDigits > 0 ? intDigits - 1 : -(leadingZeros + 1);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        long long e = 0;
        bool neg = false;
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            neg = t[i++] == '-';
        // The cap keeps a very long exponent from overflowing the sum; it is far beyond the double
        // range already.
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            e = std::min<long long>(e * 10 + (t[i] - '0'), 1000000);
        pos += neg ? -e : e;
    }
    return pos;
}

// Reads a plain "." number text; nothing beyond the double range, 0 below it.
std::optional<double> plainValue(const QByteArray& t)
{
    double v = 0;
    const char* b = t.constData();
    const char* e = b + t.size();
    // from_chars accepts no leading "+", which Val may pass on.
    if (*b == '+')
        ++b;
    auto r = std::from_chars(b, e, v, std::chars_format::general);
    // from_chars reports the same error for too large and too small, so the leading power decides:
    // "1e400" gives nothing, "1e-400" gives 0.
    if (r.ec == std::errc::result_out_of_range)
        return leadingPower(t) > 0 ? std::nullopt : std::optional<double>(0.0);
    return v;
}

// The same; error 6 beyond the double range.
double readPlain(const QByteArray& t)
{
    const std::optional<double> v = plainValue(t);
    if (!v)
        RaiseVbError(vbErrOverflow);
    return *v;
}
}  // namespace

// Reads in three stages, what may stand before the number, the digits with an exponent, and what
// may stand after it; anything left over makes the text no number. With English separators
// "(1,234.50)" gives "-1234.50" and "5-" gives "-5". The result is ASCII and free of the locale,
// as plainValue and Decimal::fromString need it.
std::optional<QByteArray> NormalizeNumberText(const QString& s, const NumberLocale& loc)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    bool minus = false, sign = false, paren = false, symbol = false;
    auto skipBlanks = [&] {
        while (i < n && isBlank(s[i]))
            ++i;
    };
    auto takeSign = [&]() -> bool {
        // One sign is allowed in all, before or after the number, so "-5-" is refused. The callers
        // make sure that i is inside the text.
        if (sign)
            return false;
        if (s[i] == u'+' || s[i] == u'-') {
            minus = s[i] == u'-';
            sign = true;
            ++i;
            return true;
        }
        if (loc.negativeSign != QLatin1String("-") && startsWithAt(s, i, loc.negativeSign)) {
            minus = sign = true;
            i += loc.negativeSign.size();
            return true;
        }
        return false;
    };
    auto takeSymbol = [&]() -> bool {
        if (symbol || !startsWithAt(s, i, loc.currencySymbol))
            return false;
        symbol = true;
        i += loc.currencySymbol.size();
        return true;
    };
    // Before the number: blanks, a sign, "(", the currency symbol, in any order.
    for (;;) {
        skipBlanks();
        if (i >= n)
            return std::nullopt;
        if (takeSign() || takeSymbol())
            continue;
        if (s[i] == u'(' && !paren && !sign) {
            paren = true;
            ++i;
            continue;
        }
        break;
    }
    QByteArray out;
    QByteArray whole, fraction;
    // Where the locale groups with some kind of space, an ordinary typed blank is taken as a
    // separator too, but only with a digit behind it, so that a blank before a currency symbol is
    // left for the last stage.
    const bool spaceGroups = loc.groupSeparator.size() == 1 && isBlank(loc.groupSeparator.at(0));
    bool point = false;
    while (i < n) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            (point ? fraction : whole).append(char(c.unicode()));
            ++i;
        } else if (!point && startsWithAt(s, i, loc.decimalSeparator)) {
            point = true;
            i += loc.decimalSeparator.size();
        } else if (!point && !whole.isEmpty() && startsWithAt(s, i, loc.groupSeparator)) {
            // Group sizes are not checked: "1,23" reads as 123. After the decimal separator a
            // group separator ends the number.
            i += loc.groupSeparator.size();
        } else if (!point && !whole.isEmpty() && spaceGroups && c == u' ' && i + 1 < n && s[i + 1].isDigit()) {
            ++i;
        } else {
            break;
        }
    }
    // A separator alone is no number; digits on one side of it are enough, as in ".5".
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    QByteArray exponent;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        QByteArray e = "e";
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            e.append(char(s[j++].unicode()));
        const qsizetype firstDigit = j;
        while (j < n && s[j] >= u'0' && s[j] <= u'9')
            e.append(char(s[j++].unicode()));
        // An exponent letter without digits spoils the whole text here, while Val just ignores it.
        if (j == firstDigit)
            return std::nullopt;
        exponent = e;
        i = j;
    }
    // After the number: blanks, the currency symbol, a sign, ")".
    for (;;) {
        skipBlanks();
        if (i >= n)
            break;
        if (takeSign() || takeSymbol())
            continue;
        if (paren && s[i] == u')') {
            paren = false;
            // The closing bracket counts as the sign, so "(5)-" is refused.
            sign = true;
            minus = true;
            ++i;
            continue;
        }
        return std::nullopt;
    }
    if (paren)
        return std::nullopt;
    if (minus)
        out.append('-');
    // ".5" becomes "0.5", and "5." becomes "5" because an empty fraction writes no point.
    out.append(whole.isEmpty() ? QByteArray("0") : whole);
    if (!fraction.isEmpty())
        out.append('.').append(fraction);
    out.append(exponent);
    return out;
}

bool IsNumeric(const QString& text, const NumberLocale& loc)
{
    // A number beyond the double range is no number: nothing converts it (CDbl raises error 6).
    const auto t = NormalizeNumberText(text, loc);
    return t && plainValue(*t).has_value();
}

bool IsNumeric(const QVariant& v, const NumberLocale& loc)
{
    // An empty variant counts as numeric, in line with CDbl and CDec, which read it as 0.
    if (!v.isValid())
        return true;
    if (isExact(v))
        return true;
    switch (v.userType()) {
    case QMetaType::QString: return IsNumeric(v.toString(), loc);
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

std::optional<double> NumberOrInfinity(const QString& text, const NumberLocale& loc)
{
    const auto t = NormalizeNumberText(text, loc);
    if (!t)
        return std::nullopt;
    if (const std::optional<double> v = plainValue(*t))
        return v;
    // plainValue gives nothing only for a number that is too large. The normalized text has its
    // minus in front, so "1e400-" gives minus infinity.
    return t->startsWith('-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

double CDbl(const QString& text, const NumberLocale& loc)
{
    const auto t = NormalizeNumberText(text, loc);
    if (!t)
        RaiseVbError(vbErrTypeMismatch);
    return readPlain(*t);
}

double CDbl(const QVariant& v, const NumberLocale& loc)
{
    if (!v.isValid())
        return 0.0;
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toDouble();
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>().toDouble();
    if (v.userType() == QMetaType::QString)
        return CDbl(v.toString(), loc);
    if (v.userType() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (!IsNumeric(v, loc))
        RaiseVbError(vbErrTypeMismatch);
    return v.toDouble();
}

Decimal CDec(const QVariant& v, const NumberLocale& loc)
{
    if (!v.isValid())
        return Decimal();
    const int t = v.userType();
    if (t == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    if (t == qMetaTypeId<Currency>())
        return v.value<Currency>().toDecimal();
    switch (t) {
    case QMetaType::QString: {
        const auto n = NormalizeNumberText(v.toString(), loc);
        if (!n)
            RaiseVbError(vbErrTypeMismatch);
        // The digits are read straight from the text, so "1.005" stays exactly 1.005 with no
        // detour through a double.
        const auto d = Decimal::fromString(QString::fromLatin1(*n));
        if (!d)
            RaiseVbError(vbErrTypeMismatch);
        return *d;
    }
    case QMetaType::Bool: return Decimal(v.toBool() ? -1 : 0);
    case QMetaType::Double: return Decimal::fromDouble(v.toDouble());
    case QMetaType::Float: {
        // Going through the 7-digit text makes the float 0.1 an exact 0.1, without the extra
        // digits of its binary value. The English form supplies the "." that fromString reads.
        const auto d = Decimal::fromString(NumberText(v.toFloat(), NumberLocale::english()));
        if (!d)
            RaiseVbError(vbErrOverflow);
        return *d;
    }
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        // Read from its text, since the upper half of the unsigned 64-bit range does not fit the
        // long long used below.
        const auto d = Decimal::fromString(v.toString());
        return d ? *d : Decimal();
    }
    default:
        if (!IsNumeric(v, loc))
            RaiseVbError(vbErrTypeMismatch);
        return Decimal(v.toLongLong());
    }
}

Currency CCur(const QVariant& v, const NumberLocale& loc) { return Currency::fromDecimal(CDec(v, loc)); }

// Reads the number a text begins with and ignores the rest, with "." as the point in every locale.
// Blanks, tabs and line ends are skipped even between digits: "1 2.5kg" gives 12.5. A text without
// a number gives 0 rather than a type mismatch, but one beyond the double range still raises error
// 6.
double Val(const QString& text)
{
    QByteArray t;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
            ++i;
    };
    skip();
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        t.append(char(text[i++].unicode()));
    bool point = false, digits = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c >= u'0' && c <= u'9') {
            t.append(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
            t.append('.');
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    skip();
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        QByteArray e = "e";
        ++i;
        skip();
        if (i < n && (text[i] == u'-' || text[i] == u'+'))
            e.append(char(text[i++].unicode()));
        bool any = false;
        for (; i < n; ++i) {
            if (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')
                continue;
            if (text[i] < u'0' || text[i] > u'9')
                break;
            e.append(char(text[i].unicode()));
            any = true;
        }
        // The exponent is added only when it has a digit, so "5e" and "5 eggs" both give 5.
        if (any)
            t.append(e);
    }
    if (t.endsWith('.'))
        t.chop(1);
    return readPlain(t);
}

// ---- Pattern formatting -------------------------------------------------------------

QString Format(double x, QStringView pattern, const NumberLocale& loc)
{
    // Infinity and NaN have no digits to lay out in a pattern.
    if (!std::isfinite(x))
        return NumberText(x, loc);
    return DigitForm::fromDouble(x, 15).format(pattern, loc);
}

QString Format(const Decimal& x, QStringView pattern, const NumberLocale& loc)
{
    return DigitForm::fromDecimal(x).format(pattern, loc);
}

QString Format(const QVariant& v, QStringView pattern, const NumberLocale& loc)
{
    if (!v.isValid())
        return QString();
    const int t = v.userType();
    if (t == qMetaTypeId<Decimal>() || t == qMetaTypeId<Currency>())
        return Format(CDec(v, loc), pattern, loc);
    switch (t) {
    case QMetaType::QString: {
        const QString s = v.toString();
        // A text that is not a number, or one beyond the double range, stays as it is.
        const auto plain = NormalizeNumberText(s, loc);
        if (!plain)
            return s;
        try {
            // A numeric text is formatted as a double, so digits past the 15th are rounded away,
            // unlike those of a Decimal variant.
            return Format(readPlain(*plain), pattern, loc);
        } catch (const VbError&) {
            return s;
        }
    }
    case QMetaType::Float: return DigitForm::fromDouble(v.toFloat(), 7).format(pattern, loc);
    case QMetaType::Double: return Format(v.toDouble(), pattern, loc);
    case QMetaType::Bool: return Format(v.toBool() ? -1.0 : 0.0, pattern, loc);
    default:
        if (!IsNumeric(v, loc))
            return v.toString();
        // Whole-number types go through Decimal, so a 64-bit value keeps the digits that 15-digit
        // formatting would lose.
        return Format(CDec(v, loc), pattern, loc);
    }
}

QString CurrencyText(double amount, const NumberLocale& loc)
{
    return DigitForm::fromDouble(amount, 15).currencyText(loc);
}

QString CurrencyText(const Decimal& amount, const NumberLocale& loc)
{
    return DigitForm::fromDecimal(amount).currencyText(loc);
}

// ---- Checked arithmetic -------------------------------------------------------------

double Checked(double result)
{
    if (!std::isfinite(result))
        RaiseVbError(vbErrOverflow);
    return result;
}

double Divide(double a, double b)
{
    // Tested before dividing, because Checked would report every such case as an overflow: 5 / 0
    // raises division by zero, 0 / 0 raises overflow.
    if (b == 0)
        RaiseVbError(a == 0 || std::isnan(a) ? vbErrOverflow : vbErrDivisionByZero);
    return Checked(a / b);
}

double Power(double base, double exponent)
{
    // A negative base takes whole exponents only. pow would return NaN for -8 to the power 0.5,
    // and Checked would then raise overflow instead of an invalid call.
    if (base < 0 && exponent != std::floor(exponent))
        RaiseVbError(vbErrInvalidCall);
    if (base == 0 && exponent < 0)
        RaiseVbError(vbErrInvalidCall);
    return Checked(std::pow(base, exponent));
}

double Sqr(double x)
{
    if (x < 0)
        RaiseVbError(vbErrInvalidCall);
    return std::sqrt(x);
}

double Log(double x)
{
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(x > 0))
        RaiseVbError(vbErrInvalidCall);
    return std::log(x);
}

double Exp(double x) { return Checked(std::exp(x)); }

int IntDivide(double a, double b)
{
    // Both operands are rounded half to even first, so 7.5 by 2 divides 8 by 2 and gives 4, and a
    // divisor of 0.4 counts as zero. The quotient is cut towards zero: -7 by 2 gives -3.
    const long long x = CLng(a), y = CLng(b);
    if (y == 0)
        RaiseVbError(vbErrDivisionByZero);
    const long long q = x / y;
    // Only -2147483648 by -1 gets here; its quotient fits long long but not int.
    if (q > 2147483647LL)
        RaiseVbError(vbErrOverflow);
    return static_cast<int>(q);
}

int Mod(double a, double b)
{
    const long long x = CLng(a), y = CLng(b);
    if (y == 0)
        RaiseVbError(vbErrDivisionByZero);
    // The remainder takes the sign of the dividend: -7 by 3 gives -1. Working in long long keeps
    // -2147483648 by -1 defined, with the result 0.
    return static_cast<int>(x % y);
}

}  // namespace tv
