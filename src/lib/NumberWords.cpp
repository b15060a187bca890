/*
 * Spells whole numbers and money amounts as English words, and names the places of a number. The
 * two spelling functions reduce their value to an unsigned whole number, put the sign word in
 * front themselves and leave the rest to the recursive wordsOfWhole, which draws on the word
 * tables. Those words bring their own leading blank, so pieces are simply appended. PlaceValueName
 * works apart from this, with unblanked tables of its own.
 */
#include "lib/NumberWords.h"

#include <array>
#include <iterator>

namespace tv {

namespace {

const std::array<const char*, 10> kUnits = {" zero", " one", " two", " three", " four",
                                            " five", " six", " seven", " eight", " nine"};
const std::array<const char*, 10> kTeens = {" ten", " eleven", " twelve", " thirteen",
                                            " fourteen", " fifteen", " sixteen",
                                            " seventeen", " eighteen", " nineteen"};
const std::array<const char*, 10> kTens = {"", "", " twenty", " thirty", " forty",
                                           " fifty", " sixty", " seventy", " eighty", " ninety"};

struct Scale {
    quint64 size;
    const char* word;
};
// Must stay in descending order and end with size 1, whose empty word lets the last group below
// 1000 be spelled.
const std::array<Scale, 5> kScales = {{{1000000000000ULL, " trillion"},
                                       {1000000000ULL, " billion"},
                                       {1000000ULL, " million"},
                                       {1000ULL, " thousand"},
                                       {1ULL, ""}}};

QString wordsOfWhole(quint64 n, const QString& joiner)
{
    QString out;
    if (n < 1000) {
        const quint64 h = n / 100;
        const quint64 r = n % 100;
        if (h >= 1) {
            out += wordsOfWhole(h, QString()) + QLatin1String(" hundred");
            if (r != 0)
                out += joiner;
        }
        if (r >= 1 && r <= 9) {
            out += QLatin1String(kUnits[r]);
        } else if (r >= 10 && r <= 19) {
            out += QLatin1String(kTeens[r - 10]);
        } else if (r >= 20) {
            // The + 1 skips the unit's leading blank after the hyphen: 42 gives " forty-two".
            out += QLatin1String(kTens[r / 10]);
            if (r % 10 != 0)
                out += QLatin1Char('-') + QLatin1String(kUnits[r % 10] + 1);
        } else if (h == 0) {
            // Zero is spelled only when n itself is 0; 300 stops at " three hundred".
            out += QLatin1String(kUnits[0]);
        }
        return out;
    }
    quint64 rest = n;
    for (const Scale& s : kScales) {
        if (s.size > rest)
            continue;
        // The group count is spelled by recursion, so 2,345 gives " two thousand", then 345
        // follows. A count of 1000 or more trillions recurses again: " five thousand trillion".
        out += wordsOfWhole(rest / s.size, joiner) + QLatin1String(s.word);
        rest %= s.size;
    }
    return out;
}

quint64 magnitude(qint64 v)
{
    // Adding 1 before negating keeps the lowest qint64 from overflowing.
    return v < 0 ? static_cast<quint64>(-(v + 1)) + 1 : static_cast<quint64>(v);
}

struct MoneyUnits {
    const char* whole;
    const char* fraction;
    const char* fractionPlural;
    const char* wholePlural;
};

MoneyUnits unitsFor(qint16 code)
{
    switch (code) {
    case 0: return {" dollar", " cent", "s", "s"};
    case 1: return {" pound", " pence", "", "s"};
    case 2: return {" euro", " cent", "s", "s"};
    default: return {"", "", "", ""};
    }
}

}  // namespace

QString NumberToWords(const Currency& value, const QString& joiner)
{
    // Rounding down moves negatives away from zero: -1.25 gives " negative two".
    const qint64 whole = value.floor().raw() / Currency::kScale;
    const QString words = wordsOfWhole(magnitude(whole), joiner);
    return whole < 0 ? QLatin1String(" negative") + words : words;
}

QString MoneyToWords(const Currency& amount, qint16 currencyCode, const QString& hundredsJoiner,
                     const QString& unitsJoiner)
{
    const MoneyUnits units = unitsFor(currencyCode);
    // Whole cents of the absolute amount, an exact half going to the even cent.
    const Decimal absolute = amount.toDecimal().abs();
    // Rounding before the split carries into the whole part: 1.999 becomes 200 cents, so two
    // dollars and zero cents, not one dollar and 100 cents.
    const quint64 cents = static_cast<quint64>(
        (absolute * Decimal(100)).roundHalfEven(0).toInt64());
    const quint64 whole = cents / 100;
    const quint64 fraction = cents % 100;

    QString text;
    // An amount that rounds to nothing, such as -0.004, gets no sign word.
    if (amount < Currency(0) && cents != 0)
        text += QLatin1String(" negative");
    text += wordsOfWhole(whole, hundredsJoiner) + QLatin1String(units.whole);
    if (whole != 1)
        text += QLatin1String(units.wholePlural);
    text += unitsJoiner + wordsOfWhole(fraction, QString()) + QLatin1String(units.fraction);
    if (fraction != 1)
        text += QLatin1String(units.fractionPlural);
    return text;
}

QString PlaceValueName(int place, bool singular)
{
    // The first three places, then the places of each further group of three.
    static const char* const first[] = {"one", "ten", "hundred"};
    static const char* const inGroup[] = {"", "ten ", "hundred "};
    static const char* const groups[] = {"", "thousand", "million", "billion", "trillion"};
    static const char* const decimals[] = {"tenth", "hundredth", "thousandth", "ten thousandth",
                                           "hundred thousandth", "millionth"};
    QString name;
    // Place 4 takes "ten " (4 % 3 = 1) and "thousand" (4 / 3 = 1); place -2 takes index 1,
    // "hundredth".
    if (place >= 0 && place < 3)
        name = QLatin1String(first[place]);
    else if (place >= 3 && place < 3 * int(std::size(groups)))
        name = QLatin1String(inGroup[place % 3]) + QLatin1String(groups[place / 3]);
    else if (place < 0 && -place <= int(std::size(decimals)))
        name = QLatin1String(decimals[-place - 1]);
    else
        return QString();
    return singular ? name : name + QLatin1Char('s');
}

}  // namespace tv
