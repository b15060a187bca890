#include "lib/NumberFormat.h"

#include "lib/runtime/Conversions.h"

namespace tv {

QString GetDecimalSeparator() { return NumberLocale::current().decimalSeparator; }

QString NumberPattern(int decimals)
{
    QString p = QStringLiteral("###,##0");
    if (decimals > 0)
        p += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return p;
}

namespace {
// The text of a value as the decimal routines see it; empty when it has none.
QString valueText(const QVariant& value)
{
    try {
        return CStr(value);
    } catch (const VbError&) {
        return QString();
    }
}
}  // namespace

namespace {
// Where the first decimal separator of the value's text ends; -1 when it has none.
qsizetype decimalsStart(const QVariant& value, QString& text)
{
    text = valueText(value);
    const QString sep = GetDecimalSeparator();
    const qsizetype at = sep.isEmpty() ? -1 : text.indexOf(sep);
    return at < 0 ? -1 : at + sep.size();
}
}  // namespace

int CountDecimalPlaces(const QVariant& value)
{
    QString text;
    const qsizetype start = decimalsStart(value, text);
    return start < 0 ? 0 : int(text.size() - start);
}

bool HasDecimalPart(const QVariant& value)
{
    QString text;
    const qsizetype start = decimalsStart(value, text);
    return start >= 0 && start < text.size();
}

QString FormatDecimalNumber(const QVariant& value, double multiplier, int currency)
{
    if (currency != 0) {
        // The amount in cents, written as plain text first so that the product's binary
        // noise never reaches the currency text.
        try {
            const QString amount = NumberText(CDbl(value) * 0.01);
            return CurrencyText(CDbl(amount));
        } catch (const VbError&) {
            return QString();
        }
    }
    QString text;
    int decimals = 0;
    if (multiplier != 0) {
        try {
            text = NumberText(Checked(CDbl(value) * multiplier));
        } catch (const VbError&) {
            text.clear();
        }
        decimals = CountDecimalPlaces(multiplier);
    } else {
        text = valueText(value);
        decimals = CountDecimalPlaces(value);
    }
    return Format(QVariant(text), NumberPattern(qMin(decimals, 9)));
}

QString FormatExact(const Decimal& value, int leastDecimals)
{
    const int least = qMax(leastDecimals, 0);
    const int places = qMax(least, value.scale());
    QString pattern = QStringLiteral("###,##0");
    if (places > 0)
        pattern += QLatin1Char('.') + QString(least, QLatin1Char('0')) + QString(places - least, QLatin1Char('#'));
    return Format(value, pattern);
}

QString FormatThousands(const QString& text, int decimals)
{
    if (decimals < 0 || decimals > 5)
        return QString();
    return Format(QVariant(text), NumberPattern(decimals));
}

}  // namespace tv
