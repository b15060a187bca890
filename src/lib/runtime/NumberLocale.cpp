/*
 * Supplies the separators and currency layouts that number text uses, either fixed or read from a
 * Qt locale. Qt offers no layout directly here, so sample amounts are formatted and their digits
 * replaced by a placeholder. One shared slot holds the settings in force and is filled from the
 * system locale on first use.
 */
#include "lib/runtime/NumberLocale.h"

#include <QLocale>
#include <optional>

namespace tv {

NumberLocale NumberLocale::english() { return NumberLocale(); }

NumberLocale NumberLocale::german()
{
    NumberLocale l;
    l.decimalSeparator = QStringLiteral(",");
    l.groupSeparator = QStringLiteral(".");
    l.currencySymbol = QStringLiteral(u"\u20AC");
    l.currencyPositive = QStringLiteral(u"n \u00A4");
    l.currencyNegative = QStringLiteral(u"-n \u00A4");
    return l;
}

namespace {
// Replaces the run of digits (with its separators) in a currency text by "n".
std::optional<QString> layoutOf(const QString& text, int* fractionDigits, const QString& decimal)
{
    // The span from first to last digit also takes in the separators between them, so "1.234,00 ¤"
    // becomes "n ¤".
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isDigit()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return std::nullopt;
    if (fractionDigits) {
        const QString number = text.mid(first, last - first + 1);
        // Counts what follows the last decimal separator: "1.234,00" has 8 - 5 - 1 = 2. Without a
        // separator the currency has no decimals.
        const qsizetype dot = decimal.isEmpty() ? -1 : number.lastIndexOf(decimal);
        *fractionDigits = dot < 0 ? 0 : int(number.size() - dot - decimal.size());
    }
    return text.left(first) + QLatin1Char('n') + text.mid(last + 1);
}
}  // namespace

NumberLocale NumberLocale::fromQLocale(const QLocale& q)
{
    NumberLocale l;
    // The defaults already are the United States settings.
    if (q.language() == QLocale::C)
        return l;
    l.decimalSeparator = q.decimalPoint();
    l.groupSeparator = q.groupSeparator();
    l.negativeSign = q.negativeSign();
    const QString symbol = q.currencySymbol(QLocale::CurrencySymbol);
    if (!symbol.isEmpty())
        l.currencySymbol = symbol;
    const QString mark = QStringLiteral(u"\u00A4");
    int digits = 2;
    // The sample is formatted with the neutral mark as its symbol, so the layout holds for
    // whichever symbol is used.
    if (auto pos = layoutOf(q.toCurrencyString(1234.0, mark), &digits, l.decimalSeparator)) {
        l.currencyPositive = *pos;
        l.currencyDigits = digits;
    }
    if (auto neg = layoutOf(q.toCurrencyString(-1234.0, mark), nullptr, l.decimalSeparator))
        l.currencyNegative = *neg;
    if (!l.currencyPositive.contains(mark))
        l.currencyPositive = mark + l.currencyPositive;
    // Falls back on the positive layout, which therefore must have its mark by now.
    if (!l.currencyNegative.contains(mark))
        l.currencyNegative = l.negativeSign + l.currencyPositive;
    return l;
}

namespace {
// An empty slot means the system locale is still to be read.
std::optional<NumberLocale>& slot()
{
    static std::optional<NumberLocale> s;
    return s;
}
}  // namespace

// The reference points into the slot, so it must not be kept across resetToSystem.
const NumberLocale& NumberLocale::current()
{
    auto& s = slot();
    if (!s)
        s = fromQLocale(QLocale::system());
    return *s;
}

void NumberLocale::setCurrent(const NumberLocale& locale) { slot() = locale; }

void NumberLocale::resetToSystem() { slot().reset(); }

// Keeps a copy of the previous settings; nested scopes must end in reverse order.
ScopedNumberLocale::ScopedNumberLocale(const NumberLocale& locale) : m_previous(NumberLocale::current())
{
    NumberLocale::setCurrent(locale);
}

ScopedNumberLocale::~ScopedNumberLocale() { NumberLocale::setCurrent(m_previous); }

}  // namespace tv
