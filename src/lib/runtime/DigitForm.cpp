/*
 * Turns numbers into text by way of a string of decimal digits and a point position. Doubles and
 * Decimals are first written as plain text, which one parser reads and trims to a normal form.
 * Rounding works on the digits themselves, so binary fractions play no part after the conversion.
 * The output methods round a copy where their layout asks for it, then assemble the text from
 * whole digits, decimals and locale signs.
 */
#include "lib/runtime/DigitForm.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tv {

// Each leading zero dropped lowers point by one, while trailing zeros go without a change. "0.05"
// arrives as digits "005" with point 1 and leaves as "5" with point -1, that is 0.5 x 10^-1.
void DigitForm::trim()
{
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    digits.erase(0, lead);
    point -= int(lead);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // Zero has a single form without a sign, so no output can show "-0".
    if (digits.empty()) {
        negative = false;
        point = 0;
    }
}

DigitForm DigitForm::fromDouble(double x, int significant)
{
    DigitForm f;
    // Infinities and NaN take the form of zero.
    if (x == 0 || !std::isfinite(x))
        return f;
    // As printf's "%.*e" writes it (correctly rounded), without printf's cost.
    char buf[64];
    // Scientific form has one digit before the point, so the precision is one less than the
    // significant digits.
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, significant - 1);
    return fromText(QString::fromLatin1(buf, r.ptr - buf));
}

DigitForm DigitForm::fromDecimal(const Decimal& d) { return fromText(d.toString()); }

DigitForm DigitForm::fromText(QStringView s)
{
    DigitForm f;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        f.negative = s[i++] == u'-';
    bool point = false;
    int whole = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.') {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            f.digits.push_back(char(c.unicode()));
            if (!point)
                ++whole;
        } else {
            break;
        }
    }
    // The point starts after the whole digits and the exponent then shifts it: "1.5E-20" gives
    // digits "15" and point 1 - 20 = -19.
    f.point = whole;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        // The exponent as atoi reads it: an optional sign, then digits up to the first other.
        ++i;
        const bool minus = i < s.size() && s[i] == u'-';
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
            ++i;
        int exponent = 0;
        // The bound is tested before each digit is added, so the exponent ends at 999999999 at
        // most and fits an int.
        for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9' && exponent < 100000000; ++i)
            exponent = exponent * 10 + (s[i].unicode() - u'0');
        f.point += minus ? -exponent : exponent;
    }
    f.trim();
    return f;
}

DigitForm DigitForm::roundedAwayFromZero(int decimals) const
{
    DigitForm r = *this;
    // The number of leading digits that survive, computed in 64 bits so that point plus decimals
    // cannot overflow.
    const long long keep = (long long)point + decimals;
    if (keep >= (long long)digits.size())
        return r;
    // The leading digit lies below the first dropped place, so the value is under half a unit:
    // 0.04 at 0 decimals has keep -1.
    if (keep < 0)
        return DigitForm();
    // The first dropped digit alone decides, whatever the sign. With keep 0 there is still a digit
    // to test, so 0.5 at 0 decimals becomes 1.
    const bool up = digits[std::size_t(keep)] >= '5';
    r.digits.resize(std::size_t(keep));
    if (up) {
        int k = int(keep) - 1;
        while (k >= 0 && r.digits[std::size_t(k)] == '9')
            r.digits[std::size_t(k--)] = '0';
        if (k >= 0) {
            ++r.digits[std::size_t(k)];
        } else {
            // All kept digits were nines: 9.995 at 2 decimals turns "999" into "000", then "1000"
            // with point 2, which is 10.
            r.digits.insert(r.digits.begin(), '1');
            ++r.point;
        }
    }
    // Removes zeros left by the carry, and clears the sign when nothing is left, as for -0.4 at 0
    // decimals.
    r.trim();
    return r;
}

// Places past the stored digits are filled with zeros, so "12" with point 4 gives "1200". A value
// below 1 gives an empty text unless minDigits asks for padding.
QString DigitForm::wholeText(int minDigits, const QString& groupSeparator) const
{
    std::string w;
    for (int k = 0; k < point; ++k)
        w.push_back(k < int(digits.size()) ? digits[std::size_t(k)] : '0');
    if (int(w.size()) < minDigits)
        w.insert(0, std::size_t(minDigits - int(w.size())), '0');
    QString out = QString::fromLatin1(w.data(), qsizetype(w.size()));
    // Working from the right keeps the remaining positions valid after each insertion, and
    // stopping at 0 avoids a separator in front of "123".
    if (!groupSeparator.isEmpty())
        for (qsizetype pos = out.size() - 3; pos > 0; pos -= 3)
            out.insert(pos, groupSeparator);
    return out;
}

// A negative index stands for a zero between the decimal point and the first digit: "5" with point
// -1 gives "05". Extra digits are cut, not rounded, so callers round first.
std::string DigitForm::decimals(int count) const
{
    std::string d;
    for (int k = 0; k < count; ++k) {
        const int idx = point + k;
        d.push_back(idx >= 0 && idx < int(digits.size()) ? digits[std::size_t(idx)] : '0');
    }
    return d;
}

QString DigitForm::plainText(int significant, const QString& sep) const
{
    if (isZero())
        return QStringLiteral("0");
    QString out = negative ? QStringLiteral("-") : QString();
    // With 15 significant digits, 1E14 (point 15) is still written out and 1E15 (point 16) takes
    // the exponent form. The digits themselves are not rounded here.
    if (point > significant || point <= -significant) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += sep + QString::fromLatin1(digits.data() + 1, qsizetype(digits.size() - 1));
        const int e = point - 1;
        out += QStringLiteral("E%1%2").arg(QChar(e < 0 ? u'-' : u'+')).arg(std::abs(e), 2, 10, QLatin1Char('0'));
        return out;
    }
    out += wholeText(1, QString());
    // A negative point adds to the count, so the zeros after the decimal point are included.
    const int frac = int(digits.size()) - point;
    if (frac > 0)
        out += sep + QString::fromLatin1(decimals(frac).c_str());
    return out;
}

namespace {
struct Pattern {
    QString prefix, suffix;
    int minWhole = 0;
    int wholePlaces = 0;
    bool grouping = false;
    bool hasPoint = false;
    int minFraction = 0, maxFraction = 0;
    bool scientific = false;
    bool expAlwaysSign = false;
    int expDigits = 0;
    QChar expLetter = u'E';
};

bool isPlace(QChar c) { return c == u'0' || c == u'#'; }

// Everything from the first to the last digit place is the number, and the text around it is
// literal. "#,##0.00" gives grouping, four whole places with at least one digit shown, and exactly
// two decimals.
Pattern parsePattern(QStringView text)
{
    Pattern p;
    if (text.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0)
        text = u"0.00E+00";
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A point directly before a place may open the number, so ".00" does not lose its point to
        // the prefix.
        if (isPlace(text[i]) || (text[i] == u'.' && first < 0 && i + 1 < text.size() && isPlace(text[i + 1]))) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.prefix = text.toString();
        return p;
    }
    p.prefix = text.left(first).toString();
    qsizetype i = first;
    bool fraction = false;
    for (; i <= last; ++i) {
        const QChar c = text[i];
        if (c == u'.' && !fraction && !p.scientific) {
            fraction = true;
            p.hasPoint = true;
        } else if (c == u',' && !fraction) {
            p.grouping = true;
        } else if (isPlace(c)) {
            if (p.scientific) {
                ++p.expDigits;
            } else if (fraction) {
                ++p.maxFraction;
                // The last "0" sets the minimum, so "0.0#" shows one or two decimals.
                if (c == u'0')
                    p.minFraction = p.maxFraction;
            } else {
                ++p.wholePlaces;
                // Once a "0" is seen, later "#" places count as required too: "0##" asks for three
                // digits.
                if (c == u'0' || p.minWhole > 0)
                    ++p.minWhole;
            }
        } else if ((c == u'E' || c == u'e') && i + 1 <= last && (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            p.scientific = true;
            p.expLetter = c;
            p.expAlwaysSign = text[i + 1] == u'+';
            ++i;
        }
    }
    p.suffix = text.mid(last + 1).toString();
    return p;
}
}  // namespace

QString DigitForm::format(QStringView patternText, const NumberLocale& loc) const
{
    const Pattern p = parsePattern(patternText);
    // An empty pattern means plain text; a pattern without digit places yields only its literal
    // text.
    if (p.wholePlaces == 0 && p.maxFraction == 0 && !p.hasPoint)
        return p.prefix.isEmpty() && p.suffix.isEmpty() ? plainText(15, loc.decimalSeparator) : p.prefix + p.suffix;
    DigitForm r;
    int exponent = 0;
    if (p.scientific) {
        // The whole places set how many digits stand before the point. For 1234.5 and "0.00E+00"
        // lead is 1, the exponent is 4 - 1 = 3, and the result is "1.23E+03".
        const int lead = std::max(1, p.wholePlaces);
        if (!isZero()) {
            exponent = point - lead;
            DigitForm scaled = *this;
            scaled.point = lead;
            r = scaled.roundedAwayFromZero(p.maxFraction);
            if (r.point > lead) {  // 9.995 became 10.00
                ++exponent;
                r.point = lead;
            }
        }
    } else {
        // Rounding comes before the sign test below, so -0.001 under "0.00" prints without a
        // minus.
        r = roundedAwayFromZero(p.maxFraction);
    }
    QString out;
    if (r.negative)
        out += loc.negativeSign;
    out += p.prefix;
    // With no required whole digit, "#.00" writes 0.5 as ".50"; scientific form shows at least
    // one.
    out += r.wholeText(p.scientific ? std::max(1, p.minWhole) : p.minWhole,
                       p.grouping && !p.scientific ? loc.groupSeparator : QString());
    std::string frac = r.decimals(p.maxFraction);
    // Optional zeros are dropped down to the minimum: 1.5 under "0.00##" gives "1.50". If no
    // decimals remain, the separator is left out as well.
    while (int(frac.size()) > p.minFraction && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty())
        out += loc.decimalSeparator + QString::fromLatin1(frac.c_str());
    if (p.scientific) {
        out += p.expLetter;
        if (exponent < 0)
            out += u'-';
        else if (p.expAlwaysSign)
            out += u'+';
        out += QStringLiteral("%1").arg(std::abs(exponent), std::max(1, p.expDigits), 10, QLatin1Char('0'));
    }
    return out + p.suffix;
}

QString DigitForm::currencyText(const NumberLocale& loc) const
{
    // The rounded value picks the layout, so an amount that rounds to zero uses the positive one.
    const DigitForm r = roundedAwayFromZero(loc.currencyDigits);
    QString number = r.wholeText(1, loc.groupSeparator);
    if (loc.currencyDigits > 0)
        number += loc.decimalSeparator + QString::fromLatin1(r.decimals(loc.currencyDigits).c_str());
    const QString& layout = r.negative ? loc.currencyNegative : loc.currencyPositive;
    QString out;
    // Building the text anew means an "n" inside the currency symbol is not mistaken for the
    // amount.
    for (QChar c : layout) {
        if (c == u'\u00A4')
            out += loc.currencySymbol;
        else if (c == u'n')
            out += number;
        else
            out += c;
    }
    return out;
}

}  // namespace tv
