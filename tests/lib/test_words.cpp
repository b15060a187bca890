/*
 * Checks how numbers and money amounts are spelled in English words and how decimal places are
 * named. Two tables of inputs and expected words feed a parameterised fixture that runs each table
 * once under English and once under German number settings, so wording that varied with the locale
 * would fail in one of the runs. Separate tests cover the ends of the amount range, a currency
 * code without unit names, and the place names. Expected words pass through spaced(), because the
 * spelled results begin with a blank.
 */
#include "lib/NumberWords.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/NumberLocale.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

// Every word carries one leading blank; the expectations are written without them.
QString spaced(const char* words) { return QLatin1Char(' ') + QString::fromUtf8(words); }

struct WordsCase {
    double value;
    // Goes between "hundred" and a remainder below it, and brings its own leading blank. With "
    // and", 110 gives "one hundred and ten", but 300 and 1005 get no joiner: one has no remainder,
    // the other no hundreds.
    const char* joiner;
    const char* words;
};

const WordsCase kNumberCases[] = {
    {0, "", "zero"},
    {7, "", "seven"},
    {19, "", "nineteen"},
    {21, "", "twenty-one"},
    {90, "", "ninety"},
    {100, " and", "one hundred"},
    {110, "", "one hundred ten"},
    {110, " and", "one hundred and ten"},
    {325, " and", "three hundred and twenty-five"},
    {300, " and", "three hundred"},
    {1000, " and", "one thousand"},
    {1005, " and", "one thousand five"},
    {4507, " and", "four thousand five hundred and seven"},
    {300500, " and", "three hundred thousand five hundred"},
    {1000000, "", "one million"},
    {1000005, "", "one million five"},
    {2000300, " and", "two million three hundred"},
    {1234567891, "", "one billion two hundred thirty-four million five hundred sixty-seven thousand eight hundred ninety-one"},
    {922337203685477.0, "", "nine hundred twenty-two trillion three hundred thirty-seven billion two hundred three million six hundred eighty-five thousand four hundred seventy-seven"},
    {-1, "", "negative one"},
    {-15, "", "negative fifteen"},
    {-2.5, "", "negative three"},  // floored first
    {12.99, "", "twelve"},
};

struct MoneyCase {
    double amount;
    // Selects the unit names: 0 for dollars and cents, 1 for pounds and pence, 2 for euros and
    // cents.
    qint16 code;
    const char* hundredsJoiner;
    // Stands between the main unit and the cents, independently of hundredsJoiner: 125.5 with "
    // and" and "" keeps the "and" after "hundred" but not before "fifty cents".
    const char* unitsJoiner;
    const char* words;
};

// Amounts are rounded to whole cents before they are split, so 1.995 carries into "two dollars and
// zero cents", and -0.004 becomes zero and loses its sign. Negative amounts are not floored as in
// the number table: -1.25 stays "negative one dollar" with twenty-five cents.
const MoneyCase kMoneyCases[] = {
    {12.34, 0, " and", " and", "twelve dollars and thirty-four cents"},
    {1.00, 0, " and", " and", "one dollar and zero cents"},
    {0.05, 0, " and", " and", "zero dollars and five cents"},
    {0.01, 0, " and", " and", "zero dollars and one cent"},
    {2.01, 1, " and", " and", "two pounds and one pence"},
    {0.02, 1, " and", " and", "zero pounds and two pence"},
    {300.10, 2, " and", " and", "three hundred euros and ten cents"},
    {12.34, 0, "", "", "twelve dollars thirty-four cents"},
    {125.5, 0, " and", "", "one hundred and twenty-five dollars fifty cents"},
    {-1.25, 0, " and", " and", "negative one dollar and twenty-five cents"},
    {-12.5, 0, "", " and", "negative twelve dollars and fifty cents"},
    {1.995, 0, " and", " and", "two dollars and zero cents"},
    {1.985, 0, " and", " and", "one dollar and ninety-eight cents"},  // half to even
    {0.004, 0, " and", " and", "zero dollars and zero cents"},
    {-0.004, 0, " and", " and", "zero dollars and zero cents"},
};

class WordsTest : public ::testing::TestWithParam<bool> {
protected:
    // Words never depend on the regional settings: run every table in both.
    ScopedNumberLocale locale{GetParam() ? NumberLocale::german() : NumberLocale::english()};
};

}  // namespace

TEST_P(WordsTest, NumberToWordsTable)
{
    // EXPECT_EQ lets the remaining rows run after a failure; the message includes the joiner
    // because 110 appears with two of them.
    for (const WordsCase& c : kNumberCases)
        EXPECT_EQ(NumberToWords(c.value, QString::fromLatin1(c.joiner)), spaced(c.words))
            << c.value << " joiner '" << c.joiner << "'";
}

TEST_P(WordsTest, MoneyToWordsTable)
{
    for (const MoneyCase& c : kMoneyCases)
        EXPECT_EQ(MoneyToWords(c.amount, c.code, QString::fromLatin1(c.hundredsJoiner),
                               QString::fromLatin1(c.unitsJoiner)),
                  spaced(c.words))
            << c.amount << " code " << c.code;
}

TEST_P(WordsTest, AmountsReadFromTheLocalesText)
{
    // Both texts write 1234.56, each with the separators of the locale that the fixture has set,
    // since CCur reads text by that locale.
    const QString text = GetParam() ? QStringLiteral("1.234,56") : QStringLiteral("1,234.56");
    EXPECT_EQ(MoneyToWords(CCur(text), 0, " and", " and"),
              spaced("one thousand two hundred and thirty-four dollars and fifty-six cents"));
    EXPECT_EQ(NumberToWords(CCur(text), ""), spaced("one thousand two hundred thirty-four"));
}

INSTANTIATE_TEST_SUITE_P(Locales, WordsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CommaDecimals" : "English"; });

TEST(WordsEdges, LargestAmountsAndUnknownCurrency)
{
    const Currency largest = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    // Built from whole units, so there is no fraction for flooring to push to the next lower
    // number.
    const Currency smallest = Currency::fromRaw(-922337203685477LL * Currency::kScale);
    EXPECT_TRUE(NumberToWords(largest, "").endsWith(" four hundred seventy-seven"));
    EXPECT_TRUE(NumberToWords(smallest, "").startsWith(" negative nine hundred twenty-two trillion"));
    // An unknown code drops only the unit names; the cents are still spelled and joined.
    EXPECT_EQ(MoneyToWords(Currency(5), 9, "", " and"), spaced("five and zero"));
}

// A place is a power of ten, so 4 is "ten thousands" and -4 is "ten thousandths". Names run out
// above 14 and below -6, where the result is empty for both forms.
TEST(WordsPlaces, EveryPlaceHasItsNameInBothNumbers)
{
    const struct {
        int place;
        const char* plural;
        const char* singular;
    } cases[] = {
        {0, "ones", "one"},
        {1, "tens", "ten"},
        {2, "hundreds", "hundred"},
        {3, "thousands", "thousand"},
        {4, "ten thousands", "ten thousand"},
        {5, "hundred thousands", "hundred thousand"},
        {6, "millions", "million"},
        {7, "ten millions", "ten million"},
        {8, "hundred millions", "hundred million"},
        {9, "billions", "billion"},
        {12, "trillions", "trillion"},
        {14, "hundred trillions", "hundred trillion"},
        {-1, "tenths", "tenth"},
        {-2, "hundredths", "hundredth"},
        {-3, "thousandths", "thousandth"},
        {-4, "ten thousandths", "ten thousandth"},
        {-6, "millionths", "millionth"},
        {15, "", ""},  // past either end: no name
        {-7, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(PlaceValueName(c.place, false), QString::fromLatin1(c.plural));
        EXPECT_EQ(PlaceValueName(c.place, true), QString::fromLatin1(c.singular));
    }
}
