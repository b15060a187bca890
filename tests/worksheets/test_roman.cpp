// The Roman Numerals worksheet: every value from 1 to 4000 both ways against a converter
// written here, numerals that do not validate, the range boxes and activity group, and
// seeded pages of every activity in a point-decimal and a comma-decimal locale.

#include <gtest/gtest.h>

#include <set>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "worksheets/numeration/frmRomanNumerals.h"

namespace test_roman {

using namespace tv;
using namespace tv::test;

namespace {

using RomanWindow = FormWindow<frmRomanNumerals>;

// The standard numeral, thousands written as that many M.
QString roman(int n)
{
    static const std::pair<int, const char*> table[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                        {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                        {5, "V"},    {4, "IV"},   {1, "I"}};
    QString out;
    for (const auto& [value, letters] : table)
        while (n >= value)
            out += QString::fromLatin1(letters), n -= value;
    return out;
}

struct OptionSet {
    const char* name;
    bool toRoman, toArabic;
    const char* low;
    const char* high;
};

const OptionSet kOptionSets[] = {
    {"ArabicToRoman", true, false, "10", "100"},
    {"RomanToArabic", false, true, "1", "4000"},
    {"Both", true, true, "1", "4000"},
    {"Only4000", true, true, "4000", "4000"},
};

void setOptions(RomanWindow& w, const OptionSet& set)
{
    App().IsLoading = true;
    w.check(QStringLiteral("chkActivity"), 1)->setValue(vbChecked);
    w.check(QStringLiteral("chkActivity"), 0)->setValue(set.toRoman ? vbChecked : vbUnchecked);
    w.check(QStringLiteral("chkActivity"), 1)->setValue(set.toArabic ? vbChecked : vbUnchecked);
    App().IsLoading = false;
    SetCountAndRange(w, 40, set.low, set.high);
}

class RomanSweep : public ::testing::TestWithParam<SweepCase> {};

}  // namespace

TEST(RomanNumerals, EveryValueBothWaysAndBack)
{
    for (bool comma : {false, true}) {
        const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
        ScopedNumberLocale locale(loc);
        for (int n = 1; n <= 4000; ++n) {
            const QString numeral = roman(n);
            ASSERT_EQ(frmRomanNumerals::ConvertedAnswer(GroupedDigits(n, loc), QStringLiteral("Arabic")), numeral) << n;
            ASSERT_EQ(frmRomanNumerals::ConvertedAnswer(numeral, QStringLiteral("Roman")), QString::number(n)) << n;
            ASSERT_EQ(frmRomanNumerals::ConvertedAnswer(numeral.toLower(), QStringLiteral("Roman")), QString::number(n));
        }
    }
    EXPECT_EQ(roman(4000), QStringLiteral("MMMM"));
}

// A numeral that is not written the standard way, or a number outside 1 to 4000, gets no
// answer instead of a wrong one.
TEST(RomanNumerals, TextsThatDoNotValidateGetNoAnswer)
{
    ScopedNumberLocale locale(NumberLocale::english());
    for (const char* numeral : {"IIX", "VX", "IC", "LC", "IVI", "XCX", "iiii", "MMMMM", "", "ABC", "M M", "IM", "VV"})
        EXPECT_EQ(frmRomanNumerals::ConvertedAnswer(QString::fromLatin1(numeral), QStringLiteral("Roman")), QString())
            << numeral;
    for (const char* number : {"0", "4001", "12.5", "-5", "x", ""})
        EXPECT_EQ(frmRomanNumerals::ConvertedAnswer(QString::fromLatin1(number), QStringLiteral("Arabic")), QString())
            << number;
    // On the page: a damaged numeral from a file shows no answer.
    RomanWindow w("frmRomanNumerals");
    Label* first = w.label(QStringLiteral("lblFirstNum"), 1);
    first->setCaption(QStringLiteral("IIX"));
    SetTagValue(*first, QStringLiteral("Type"), QStringLiteral("Roman"));
    w->Answers();
    EXPECT_EQ(w.label(QStringLiteral("lblAnswer"), 1)->caption(), QString());
}

TEST(RomanNumerals, RangeBoxesAndActivities)
{
    RomanWindow w("frmRomanNumerals");
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    TextBox* high = w.box(QStringLiteral("txtRange"), 1);
    EXPECT_EQ(low->text(), QStringLiteral("10"));
    EXPECT_EQ(high->text(), QStringLiteral("100"));
    high->setText(QString());
    high->typeText(QStringLiteral("5-001"));
    EXPECT_EQ(high->text(), QStringLiteral("4000"));  // 5001 is held at 4000 while typing
    low->setText(QStringLiteral("0"));
    w->Generate();
    EXPECT_EQ(low->text(), QStringLiteral("1"));
    // Unchecking the only checked activity checks it again and draws a new page.
    CheckBox* toRoman = w.check(QStringLiteral("chkActivity"), 0);
    const QString before = w.label(QStringLiteral("lblFirstNum"), 1)->caption();
    toRoman->click();
    EXPECT_EQ(toRoman->value(), vbChecked);
    EXPECT_NE(w.label(QStringLiteral("lblFirstNum"), 1)->caption() + w.label(QStringLiteral("lblFirstNum"), 2)->caption(),
              before);
}

// Seeded pages at the largest count: every number from the range (both ends included),
// shown the way its Type tag says, and every answer right by the converter here; both
// kinds come up when both activities are checked.
TEST_P(RomanSweep, AnswersConvertTheShownQuestions)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(6100 + 10 * setIndex + paper + (comma ? 500 : 0));
    RomanWindow w("frmRomanNumerals", paper);
    setOptions(w, set);
    const int low = QString::fromLatin1(set.low).toInt(), high = QString::fromLatin1(set.high).toInt();
    std::map<int, QString> numerals;
    for (int n = low; n <= high; ++n)
        numerals[n] = roman(n);
    std::set<QString> kinds;
    bool highSeen = false;
    const int pages = Sweep(250);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        w->Answers();
        for (int i = 1; i <= 40; ++i) {
            const Label* first = w.label(QStringLiteral("lblFirstNum"), i);
            const QString type = GetTagValue(first, QStringLiteral("Type"));
            const QString answer = w.label(QStringLiteral("lblAnswer"), i)->caption();
            kinds.insert(type);
            int n = 0;
            if (type == QLatin1String("Arabic")) {
                ASSERT_TRUE(set.toRoman);
                for (int v = low; v <= high && !n; ++v)
                    if (GroupedDigits(v, loc) == first->caption())
                        n = v;
                ASSERT_NE(n, 0) << first->caption().toStdString();
                ASSERT_EQ(answer, numerals[n]);
            } else {
                ASSERT_EQ(type, QStringLiteral("Roman"));
                ASSERT_TRUE(set.toArabic);
                n = answer.toInt();
                ASSERT_TRUE(n >= low && n <= high) << answer.toStdString();
                ASSERT_EQ(first->caption(), numerals[n]);
                ASSERT_EQ(answer, QString::number(n));
            }
            highSeen = highSeen || n == high;
        }
        ASSERT_TRUE(QuestionsApartAndInside(
            *w, {QStringLiteral("lblNumber"), QStringLiteral("lblFirstNum"), QStringLiteral("lblEqualSign"),
                 QStringLiteral("lblAnswer"), QStringLiteral("ALine")}));
    }
    EXPECT_EQ(kinds.size(), set.toRoman && set.toArabic ? 2u : 1u);
    if (set.high == std::string("100") || set.low == std::string(set.high)) {
        EXPECT_TRUE(highSeen);  // the high value itself comes up too
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, RomanSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

TEST(RomanNumeralsRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (const auto& [file, paper, set] : {std::tuple{"roman_both_letter", int(Letter), 2},
                                           std::tuple{"roman_to_arabic_a4", int(A4), 1}}) {
        SeededRandom seed(6);
        RomanWindow w("frmRomanNumerals", paper);
        setOptions(w, kOptionSets[set]);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_roman
