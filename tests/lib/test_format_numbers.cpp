/*
 * Runs number formatting, decimal counting and text-to-number reading under two locales, one with
 * "." for decimals and one with ",". Expected texts are written once, the United States way, and
 * local() moves them into the locale in force, so one table serves both runs. The formatters and
 * local() both depend on the current locale, which the fixture therefore sets before a test body
 * starts.
 */
#include <gtest/gtest.h>

#include "lib/NumberFormat.h"
#include "lib/runtime/Conversions.h"
#include "test_runtime_support.h"

using namespace tv;

namespace {
// The parameter is true for the comma-decimal run. Each test gets a new fixture, so the
// constructor picks the locale anew.
class FormatNumbers : public ::testing::TestWithParam<bool> {
protected:
    // Runs every case under United States settings and under a comma-decimal setting.
    FormatNumbers() : m_locale(GetParam() ? NumberLocale::german() : NumberLocale::english()) {}
    // The expected text written with "." and "," as in the United States, moved into the
    // locale in force.
    static QString local(const char* us)
    {
        const NumberLocale& l = NumberLocale::current();
        QString out;
        // One pass over the characters swaps both marks without touching a mark twice: "1,234.50"
        // becomes "1.234,50". Two replacements in a row would turn the new commas back into
        // points.
        for (const char* p = us; *p; ++p)
            out += *p == '.' ? l.decimalSeparator : *p == ',' ? l.groupSeparator : QString(QLatin1Char(*p));
        return out;
    }
    // Kept as a member so that the locale lasts for the whole test body.
    ScopedNumberLocale m_locale;
};
}  // namespace

TEST_P(FormatNumbers, ShowsAsManyDecimalsAsTheMultiplierOrTheValue)
{
    struct Case { QVariant value; double multiplier; const char* text; };
    // A multiplier scales the value and sets the least number of decimals: 30 times 0.1 shows as
    // 3.0. Decimals end at nine, so 123456789 times 0.0000000001, which is 0.0123456789, shows as
    // 0.012345679. A multiplier of 0 leaves the value unscaled with its own decimals. Text that is
    // no number comes back as it is with multiplier 0, but empty with any of the scaling kind
    // tried here.
    const Case cases[] = {
        {1234567, 0.01, "12,345.67"},
        {5, 0.001, "0.005"},
        {1234567, 0, "1,234,567"},
        {12.5, 0, "12.5"},
        {3, 0.1, "0.3"},
        {30, 0.1, "3.0"},
        {47, 0.001, "0.047"},
        {123456, 0.000001, "0.123456"},
        {1, 0.0000000001, "0.000000000"},
        {123456789, 0.0000000001, "0.012345679"},
        {-2.675, 0, "-2.675"},
        {1000, 1, "1,000"},
        {0.1 * 3, 0, "0.3"},
        {QVariant(local("1234.50")), 0, "1,234.50"},
        {QVariant(QStringLiteral("abc")), 0, "abc"},
        {QVariant(QStringLiteral("abc")), 0.01, ""},
    };
    // The last argument, 0, turns the currency reading off.
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimalNumber(c.value, c.multiplier, 0), local(c.text)) << c.text;
}

TEST_P(FormatNumbers, CurrencyFlagReadsTheValueAsCents)
{
    const NumberLocale& l = NumberLocale::current();
    EXPECT_EQ(FormatDecimalNumber(1234, 0, 1), CurrencyText(12.34));
    // The multiplier has no effect on this amount: -150 cents is -1.50 with 0.001 here and with 0
    // below.
    EXPECT_EQ(FormatDecimalNumber(-150, 0.001, 1), CurrencyText(-1.5));
    // Text that is no number gives an empty string here, where the plain format with multiplier 0
    // returns the text.
    EXPECT_EQ(FormatDecimalNumber(QVariant(QStringLiteral("x")), 0, 1), QString());
    if (l.decimalSeparator == QLatin1String(".")) {
        EXPECT_EQ(FormatDecimalNumber(1234, 0, 1), QStringLiteral("$12.34"));
        EXPECT_EQ(FormatDecimalNumber(-150, 0, 1), QStringLiteral("-$1.50"));
        NumberLocale paren = l;
        paren.currencyNegative = QStringLiteral(u"(\u00A4n)");
        ScopedNumberLocale inner(paren);
        EXPECT_EQ(FormatDecimalNumber(-150, 0, 1), QStringLiteral("($1.50)"));
    } else {
        EXPECT_EQ(FormatDecimalNumber(123456, 0, 1), QStringLiteral(u"1.234,56 €"));
    }
}

TEST_P(FormatNumbers, ThousandsWithZeroToFiveDecimals)
{
    EXPECT_EQ(FormatThousands(local("1234.5"), 2), local("1,234.50"));
    // A half goes up: rounding to the even digit would give 1,234.
    EXPECT_EQ(FormatThousands(local("1234.5"), 0), local("1,235"));
    EXPECT_EQ(FormatThousands(local("0.123456"), 5), local("0.12346"));
    // Decimals outside 0 to 5 give a null string, which a caller can tell from a merely empty one.
    EXPECT_TRUE(FormatThousands(local("1234.5"), 6).isNull());
    EXPECT_TRUE(FormatThousands(local("1234.5"), -1).isNull());
    // The pattern itself keeps "," and "." in both locales, so it is not passed through local().
    EXPECT_EQ(NumberPattern(0), QStringLiteral("###,##0"));
    EXPECT_EQ(NumberPattern(3), QStringLiteral("###,##0.000"));
}

// Exact values keep every decimal, past the nine of the pattern formats, and the least
// number asked for.
TEST_P(FormatNumbers, ExactValuesKeepEveryDecimal)
{
    // The text is not passed through local(), as it is read with "." in both runs. The result is
    // dereferenced unchecked, so each literal must be a valid number.
    const auto dec = [](const char* t) { return *Decimal::fromString(QString::fromLatin1(t)); };
    EXPECT_EQ(FormatExact(dec("0.00000000001")), local("0.00000000001"));
    EXPECT_EQ(FormatExact(dec("1234567.125")), local("1,234,567.125"));
    EXPECT_EQ(FormatExact(dec("40.0")), local("40"));
    EXPECT_EQ(FormatExact(dec("0")), local("0"));
    // The second argument is a minimum: 12 is padded to 12.0, while 0.1081 keeps its four
    // decimals.
    EXPECT_EQ(FormatExact(dec("12"), 1), local("12.0"));
    EXPECT_EQ(FormatExact(dec("0.1081"), 1), local("0.1081"));
    EXPECT_EQ(FormatExact(dec("-2.5")), local("-2.5"));
}

TEST_P(FormatNumbers, DecimalPlacesCountAfterTheLocaleSeparator)
{
    struct Case { QVariant value; int count; bool hasPart; };
    // Text counts as written, so "1.50" has two decimals. Counting starts after the first
    // separator and takes in what follows: "1.2.3" leaves "2.3", three characters. A separator
    // with nothing behind it is no decimal part.
    const Case cases[] = {
        {QVariant(local("12.345")), 3, true}, {QVariant(local("1.50")), 2, true}, {7, 0, false},
        {12.5, 1, true},                      {QVariant(local("12.")), 0, false}, {QVariant(local("12")), 0, false},
        {0.001, 3, true},                     {QVariant(local("1.2.3")), 3, true}, {QVariant(), 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountDecimalPlaces(c.value), c.count) << c.value.toString().toStdString();
        EXPECT_EQ(HasDecimalPart(c.value), c.hasPart) << c.value.toString().toStdString();
    }
    EXPECT_EQ(GetDecimalSeparator(), NumberLocale::current().decimalSeparator);
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatNumbers, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CommaDecimals" : "English"; });

TEST(FormatNumbersComma, OtherSeparatorIsNotADecimalPoint)
{
    // This test sets its own locale because its texts mean something else under the English one.
    ScopedNumberLocale comma(NumberLocale::german());
    EXPECT_EQ(CountDecimalPlaces(QStringLiteral("1,25")), 2);
    EXPECT_EQ(CountDecimalPlaces(QStringLiteral("1.25")), 0);
    EXPECT_FALSE(HasDecimalPart(QStringLiteral("1.25")));
    EXPECT_EQ(CDbl(QStringLiteral("1,5")), 1.5);
    // Val knows only "." as the decimal point and stops at the comma, giving 1, while CDbl follows
    // the locale and reads 1.5.
    EXPECT_EQ(Val(QStringLiteral("1,5")), 1.0);
}
