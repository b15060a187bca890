/*
 * Checks the text that Format, CurrencyText and NumberText produce for numbers, mostly under the
 * two shared settings kUs and kDe. Fixed tables pair a value with its expected text. A seeded
 * random run then builds the expected text by integer arithmetic and compares it with what Format
 * returns. Calls without a locale argument depend on the current NumberLocale, which
 * ScopedNumberLocale changes for one block only.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "test_runtime_support.h"

using namespace tv;
using tv::testing::kDe;
using tv::testing::kUs;

namespace {

// One value and pattern with the text expected under each setting. The pattern is written with a
// point and comma for both; only the output follows the locale.
struct FormatCase {
    double value;
    const char16_t* pattern;
    const char* us;
    const char* de;
};
}  // namespace

// The double nearest 2.675 lies slightly below it, so rounding the binary value would give 2.67.
// Taken to fifteen digits first it is 2.675 again, and the half then goes away from zero to 2.68.
TEST(RuntimeFormat, PatternsRoundHalfAwayFromTheFifteenDigitForm)
{
    // Some rows guard edges: -0.004 rounds to zero and loses its sign, 0 under a pattern of #
    // alone gives empty text, and 9.995 carries into the exponent as 1.00E+01. The eighteen-digit
    // value keeps fifteen digits and is filled up with zeros.
    const FormatCase cases[] = {
        {2.675, u"###,##0.00", "2.68", "2,68"},
        {-2.675, u"###,##0.00", "-2.68", "-2,68"},
        {1.005, u"###,##0.00", "1.01", "1,01"},
        {0.125, u"###,##0.00", "0.13", "0,13"},
        {1234567, u"###,##0", "1,234,567", "1.234.567"},
        {1234567.891, u"###,##0.00", "1,234,567.89", "1.234.567,89"},
        {999.5, u"###,##0", "1,000", "1.000"},
        {0.5, u"###,##0", "1", "1"},
        {-0.5, u"###,##0", "-1", "-1"},
        {-0.004, u"###,##0.00", "0.00", "0,00"},
        {0.5, u"###,##0.0", "0.5", "0,5"},
        {12.5, u"##0", "13", "13"},
        {12345, u"##0", "12345", "12345"},
        {0.1 * 3, u"###,##0.0####", "0.3", "0,3"},
        {1.123456, u"###,##0.0####", "1.12346", "1,12346"},
        {2, u"###,##0.0####", "2.0", "2,0"},
        {1.5, u"###,##0.##########", "1.5", "1,5"},
        {1.00000000000001, u"###,##0.##########", "1", "1"},
        {0.05, u"###,##0.0#####", "0.05", "0,05"},
        {1, u"###,##0.0#####", "1.0", "1,0"},
        {0, u"###,###", "", ""},
        {0.5, u"###,###.0##", ".5", ",5"},
        {1234.5678, u"#,##0.00", "1,234.57", "1.234,57"},
        {7, u"0000", "0007", "0007"},
        {2178, u"0000", "2178", "2178"},
        {0, u"0", "0", "0"},
        {123.456, u"Scientific", "1.23E+02", "1,23E+02"},
        {0.456789, u"Scientific", "4.57E-01", "4,57E-01"},
        {9.995, u"0.00E+00", "1.00E+01", "1,00E+01"},
        {5, u"$#,##0.00", "$5.00", "$5,00"},
        {123456789012345678.0, u"###,##0", "123,456,789,012,346,000", "123.456.789.012.346.000"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern, kUs), QString::fromUtf8(c.us)) << c.value << " " << c.us;
        EXPECT_EQ(Format(c.value, c.pattern, kDe), QString::fromUtf8(c.de)) << c.value << " " << c.de;
    }
}

TEST(RuntimeFormat, TextsAndExactValues)
{
    EXPECT_EQ(Format(QVariant(QStringLiteral("1234.5")), u"###,##0.00", kUs), QStringLiteral("1,234.50"));
    // Text is read by the rules of the locale passed in, so the comma here is the decimal sign.
    EXPECT_EQ(Format(QVariant(QStringLiteral("1234,5")), u"###,##0.00", kDe), QStringLiteral("1.234,50"));
    // Text that gives no number, or one beyond the double range, comes back unchanged instead of
    // raising an error.
    EXPECT_EQ(Format(QVariant(QStringLiteral("abc")), u"###,##0.00", kUs), QStringLiteral("abc"));
    EXPECT_EQ(Format(QVariant(QStringLiteral("1e400")), u"###,##0.00", kUs), QStringLiteral("1e400"));
    EXPECT_EQ(Format(QVariant(), u"0", kUs), QString());
    // These 23 significant digits do not fit a double, so the result shows that a Decimal is
    // formatted from its own digits.
    const Decimal d = *Decimal::fromString(u"12345678901234567890.125");
    EXPECT_EQ(Format(d, u"###,##0.00", kUs), QStringLiteral("12,345,678,901,234,567,890.13"));
    // The raw value counts ten-thousandths: -12345 is -1.2345, a half at three decimals, which
    // goes away from zero to -1.235.
    EXPECT_EQ(Format(QVariant::fromValue(Currency::fromRaw(-12345)), u"0.000", kUs), QStringLiteral("-1.235"));
    EXPECT_EQ(Format(QVariant(0.1f), u"0.00000000", kUs), QStringLiteral("0.10000000"));
}

TEST(RuntimeFormat, CurrencyTextFollowsTheLocaleLayout)
{
    // A changed copy, so the shared kUs stays as it is. In the layout the currency sign marks the
    // place of the symbol and n that of the amount.
    NumberLocale paren = kUs;
    paren.currencyNegative = QStringLiteral(u"(\u00A4n)");
    struct Case { double amount; const NumberLocale* loc; const char* text; };
    // The sign is decided after rounding: -0.001 becomes $0.00 without a minus.
    const Case cases[] = {
        {12.34, &kUs, "$12.34"},        {-1.5, &kUs, "-$1.50"},          {-1.5, &paren, "($1.50)"},
        {1234567.891, &kUs, "$1,234,567.89"}, {0.005, &kUs, "$0.01"}, {-0.001, &kUs, "$0.00"},
        {12.34, &kDe, "12,34 €"},       {-1234.5, &kDe, "-1.234,50 €"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyText(c.amount, *c.loc), QString::fromUtf8(c.text)) << c.text;
}

TEST(RuntimeFormat, LocaleComesFromQtLocales)
{
    const NumberLocale us = NumberLocale::fromQLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.decimalSeparator, QStringLiteral("."));
    EXPECT_EQ(us.groupSeparator, QStringLiteral(","));
    EXPECT_EQ(CurrencyText(1234.5, us), QStringLiteral("$1,234.50"));
    const NumberLocale de = NumberLocale::fromQLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.decimalSeparator, QStringLiteral(","));
    EXPECT_EQ(de.groupSeparator, QStringLiteral("."));
    // Qt's German layout puts a no-break space before the euro sign; an ordinary blank here would
    // not compare equal.
    EXPECT_EQ(CurrencyText(-1234.5, de), QStringLiteral(u"-1.234,50\u00A0€"));
    EXPECT_EQ(NumberLocale::fromQLocale(QLocale::c()), NumberLocale::english());
    const NumberLocale jp = NumberLocale::fromQLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(jp.currencyDigits, 0);

    // Kept from before the block, to show that leaving it restores the earlier setting.
    const NumberLocale before = NumberLocale::current();
    {
        ScopedNumberLocale scoped(kDe);
        EXPECT_EQ(NumberText(2.5), QStringLiteral("2,5"));
    }
    EXPECT_EQ(NumberLocale::current(), before);
}

TEST(RuntimeFormat, HalvesGoAwayFromZeroOverManyDraws)
{
    RandomSource r(77);
    for (int i = 0; i < 20000; ++i) {
        // At most nine digits plus the added half stay well within fifteen, so the fifteen-digit
        // form of x still ends in exactly 5.
        const long long m = r.between(0, 999999999);
        const int k = int(r.between(0, 4));
        // For m = 1234 and k = 2, x is 12.345 and the expected text is 12.35, which is m + 1 with
        // two decimals.
        const double x = (double(m) + 0.5) / std::pow(10.0, k);
        const bool neg = r.next() < 0.5f;
        // m + 1 written with k decimals.
        QString digits = QString::number(m + 1).rightJustified(k + 1, QLatin1Char('0'));
        // The padding to k + 1 digits leaves one before the point: m = 4 with k = 3 gives 0005,
        // then 0.005.
        if (k > 0)
            digits.insert(digits.size() - k, QLatin1Char('.'));
        // The minus can be added unconditionally because m + 1 is at least 1, so no result rounds
        // to zero.
        const QString expected = (neg ? QStringLiteral("-") : QString()) + digits;
        const QString pattern = k > 0 ? QStringLiteral("0.") + QString(k, QLatin1Char('0')) : QStringLiteral("0");
        ASSERT_EQ(Format(neg ? -x : x, pattern, kUs), expected) << m << " " << k;
        // Plain text reads back to the same text in both locales.
        ASSERT_EQ(NumberText(CDbl(NumberText(x, kDe), kDe), kDe), NumberText(x, kDe));
    }
}
