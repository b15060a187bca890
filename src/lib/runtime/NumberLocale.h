#pragma once
// The regional number settings every number text of the program follows: decimal and
// thousands separators, the currency symbol and the layout of positive and negative
// amounts. The program takes them from the user's system locale once; tests install
// their own with ScopedNumberLocale.

#include <QString>

class QLocale;

namespace tv {

struct NumberLocale {
    QString decimalSeparator = QStringLiteral(".");
    QString groupSeparator = QStringLiteral(",");
    QString negativeSign = QStringLiteral("-");
    QString currencySymbol = QStringLiteral("$");
    // Layout of a currency amount: "¤" (U+00A4) stands for the symbol and "n" for the
    // grouped amount without sign, for example "¤n", "n ¤", "-¤n", "(¤n)", "-n ¤".
    QString currencyPositive = QStringLiteral(u"\u00A4n");
    QString currencyNegative = QStringLiteral(u"-\u00A4n");
    int currencyDigits = 2;

    // United States settings: 1,234.5 and $1,234.50, negative -$1,234.50.
    static NumberLocale english();
    // A comma-decimal setting: 1.234,5 and 1.234,50 €, negative -1.234,50 €.
    static NumberLocale german();
    // The settings of a Qt locale; the C locale counts as United States settings.
    static NumberLocale fromQLocale(const QLocale& locale);

    // The settings in force (the system locale's until something else is installed).
    static const NumberLocale& current();
    static void setCurrent(const NumberLocale& locale);
    // Back to the system locale.
    static void resetToSystem();

    bool operator==(const NumberLocale&) const = default;
};

// Installs a locale for the lifetime of the object and restores the previous one.
class ScopedNumberLocale {
public:
    explicit ScopedNumberLocale(const NumberLocale& locale);
    ~ScopedNumberLocale();
    ScopedNumberLocale(const ScopedNumberLocale&) = delete;
    ScopedNumberLocale& operator=(const ScopedNumberLocale&) = delete;

private:
    NumberLocale m_previous;
};

}  // namespace tv
