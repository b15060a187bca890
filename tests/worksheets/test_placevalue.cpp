// The Place Value worksheet: its window, its answers against a reading of the shown numbers
// written here on its own, its underlines, and seeded pages of every kind of option on
// every paper in a point-decimal and a comma-decimal locale.

#include <gtest/gtest.h>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/NumberFormat.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/numeration/frmPlaceValue.h"


#include <cmath>
#include <set>

namespace test_placevalue {

using namespace tv;
using namespace tv::test;

namespace {

using PlaceValueWindow = FormWindow<frmPlaceValue>;

const QStringList kQuestionArrays = {QStringLiteral("lblNumber"), QStringLiteral("lblFirstNum"),
                                     QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer"),
                                     QStringLiteral("ALine"), QStringLiteral("linLine")};

// What a pupil reads off a shown number: the place of its d-th digit, named from a table
// of this test's own.
struct Reading {
    bool ok = false;
    QString answer;
    int decimals = 0;
    QString digits;  // every digit of the number, in order
    QString whole;   // the digits before the decimal separator
};

Reading readNumber(const QString& shown, int d, const NumberLocale& loc)
{
    static const char* const whole[] = {"ones", "tens", "hundreds", "thousands", "ten thousands",
                                        "hundred thousands", "millions", "ten millions", "hundred millions",
                                        "billions", "ten billions", "hundred billions", "trillions",
                                        "ten trillions", "hundred trillions"};
    static const char* const wholeOne[] = {"one", "ten", "hundred", "thousand", "ten thousand",
                                           "hundred thousand", "million", "ten million", "hundred million",
                                           "billion", "ten billion", "hundred billion", "trillion",
                                           "ten trillion", "hundred trillion"};
    static const char* const parts[] = {"tenths", "hundredths", "thousandths", "ten thousandths"};
    static const char* const partOne[] = {"tenth", "hundredth", "thousandth", "ten thousandth"};
    Reading r;
    const QStringList halves = shown.split(loc.decimalSeparator);
    if (halves.size() > 2)
        return r;
    r.whole = QString(halves[0]).remove(loc.groupSeparator);
    const QString fraction = halves.size() == 2 ? halves[1] : QString();
    r.digits = r.whole + fraction;
    r.decimals = int(fraction.size());
    for (QChar c : r.digits)
        if (!c.isDigit())
            return r;
    if (d < 1 || d > r.digits.size())
        return r;
    const QChar digit = r.digits.at(d - 1);
    const bool one = digit == QLatin1Char('1');
    const int wholeDigits = int(r.whole.size());
    const char* name = nullptr;
    if (d <= wholeDigits) {
        const int place = wholeDigits - d;
        if (place >= int(std::size(whole)))
            return r;
        name = one ? wholeOne[place] : whole[place];
    } else {
        const int place = d - wholeDigits;
        if (place > int(std::size(parts)))
            return r;
        name = one ? partOne[place - 1] : parts[place - 1];
    }
    r.ok = true;
    r.answer = QString(digit) + QLatin1Char(' ') + QString::fromLatin1(name);
    return r;
}

// The whole digits grouped by threes with the locale's separator, as the page shows them.
QString grouped(const QString& digits, const NumberLocale& loc)
{
    QString out;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            out += loc.groupSeparator;
        out += digits.at(k);
    }
    return out;
}

struct OptionSet {
    const char* name;
    std::set<int> decimals;
    const char* low;
    const char* high;
};

const OptionSet kOptionSets[] = {
    {"Defaults", {0}, "10", "1000"},
    {"FourDecimals", {4}, "10", "1000"},
    {"EveryDecimal", {0, 1, 2, 3, 4}, "10", "1000"},
    {"Billions", {0, 1}, "1", "10000000000"},
    {"FifteenDigits", {0, 1, 2, 3, 4}, "1", "999999999999999"},
};

// Checks one generated page: each question's answer against the reading above, its tags,
// its number against the options, and its underline under the asked digit.
void checkPage(PlaceValueWindow& w, const OptionSet& set, const NumberLocale& loc)
{
    const int n = w->WS().Page().intQuestions;
    const long long low = std::llround(std::stod(set.low)), high = std::llround(std::stod(set.high));
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const Label* number = w.label(QStringLiteral("lblFirstNum"), i);
        const QString shown = number->caption();
        const int d = GetTagValue(number, QStringLiteral("Digits")).toInt();
        const Reading r = readNumber(shown, d, loc);
        ASSERT_TRUE(r.ok) << shown.toStdString() << " digit " << d;
        ASSERT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption(), r.answer) << shown.toStdString() << " digit " << d;
        EXPECT_EQ(GetTagValue(number, QStringLiteral("Decimals")).toInt(), r.decimals) << shown.toStdString();
        EXPECT_EQ(GetTagValue(w.line(QStringLiteral("linLine"), i), QStringLiteral("Digits")).toInt(), d);

        // Shown in the locale's form: grouped whole digits, a leading 0 below 1, no
        // trailing zero after the separator.
        const QString wholeShown = shown.split(loc.decimalSeparator).front();
        EXPECT_EQ(wholeShown, grouped(r.whole, loc)) << shown.toStdString();
        EXPECT_FALSE(r.whole.isEmpty());
        EXPECT_TRUE(r.whole.size() == 1 || r.whole.front() != QLatin1Char('0')) << shown.toStdString();
        EXPECT_TRUE(r.decimals == 0 || r.digits.back() != QLatin1Char('0')) << shown.toStdString();
        // A drawn whole number from the range scaled by a checked number of decimal places.
        const long long shownDigits = r.digits.toLongLong();
        bool fromRange = false;
        for (int k : set.decimals) {
            if (k < r.decimals)
                continue;
            // A product past what a long long holds lies past any range's High.
            long long drawn = 0;
            if (__builtin_mul_overflow(shownDigits, std::llround(std::pow(10.0, k - r.decimals)), &drawn))
                continue;
            fromRange = fromRange || (drawn >= low && drawn <= high);
        }
        EXPECT_TRUE(fromRange) << shown.toStdString();

        // The underline lies under the asked digit, a quarter unit in from its sides, a unit
        // above the foot of the number's box, or lower where small print needs it to keep a
        // point of paper under the digit's ink.
        const Line* underline = w.line(QStringLiteral("linLine"), i);
        ASSERT_TRUE(underline->visible());
        qsizetype at = -1;
        for (int seen = 0; seen < d;)
            seen += shown.at(++at).isDigit();
        const double from = number->left() + textWidth(shown.left(at), number->font());
        const double to = number->left() + textWidth(shown.left(at + 1), number->font());
        EXPECT_NEAR(underline->x1(), from + 0.25, 1e-9);
        EXPECT_NEAR(underline->x2(), to - 0.25, 1e-9);
        const double bottom = number->top() + number->height();
        const double room = TextRoomFromRule(*underline);
        EXPECT_GE(underline->y1(), bottom - 1 - 1e-9);
        EXPECT_GE(underline->y1() - room, number->top() + textInk(shown.mid(at, 1), number->font()).bottom() - 1e-9);
        EXPECT_LE(underline->y1(), bottom + room);
        EXPECT_DOUBLE_EQ(underline->y2(), underline->y1());
    }
}

}  // namespace

TEST(PlaceValue, AnswersNameTheDigitAndItsPlace)
{
    const struct {
        bool comma;
        const char* shown;
        int digit;
        const char* answer;
    } cases[] = {
        {false, "4,582", 2, "5 hundreds"},
        {false, "0.36", 1, "0 ones"},
        {false, "12.045", 5, "5 thousandths"},
        {false, "31.7", 2, "1 one"},
        {false, "31.7", 3, "7 tenths"},
        {false, "0.0042", 5, "2 ten thousandths"},
        {false, "0.01", 3, "1 hundredth"},
        {false, "100,000", 1, "1 hundred thousand"},
        {false, "1,234,567", 1, "1 million"},
        {false, "98,765,432", 1, "9 ten millions"},
        {false, "123,456,789", 1, "1 hundred million"},
        {false, "1,000,000,000", 1, "1 billion"},
        {false, "999,999,999,999,999", 1, "9 hundred trillions"},
        {false, "4,582", 0, ""},  // no such digit
        {false, "4,582", 5, ""},
        {true, "4.582", 2, "5 hundreds"},
        {true, "12,045", 5, "5 thousandths"},
        {true, "1.234.567,8", 8, "8 tenths"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        EXPECT_EQ(frmPlaceValue::PlaceValueAnswer(QString::fromLatin1(c.shown), c.digit), QString::fromLatin1(c.answer));
    }
}

TEST(PlaceValue, NewWindowShowsTheDesignedOptions)
{
    SeededRandom seed(7);
    PlaceValueWindow w("frmPlaceValue");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("10"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->maxQuestions(), 40);
    for (int k = 0; k <= 4; ++k) {
        CheckBox* box = w.check(QStringLiteral("chkDecimals"), k);
        EXPECT_EQ(box->caption(), QString::number(k));
        EXPECT_EQ(box->value(), k == 0 ? vbChecked : vbUnchecked);
        EXPECT_EQ(box->toolTipText(), QStringLiteral("Number of decimal places."));
    }
    EXPECT_EQ(w.get<Frame>(QStringLiteral("fraDecimals"))->caption(), QStringLiteral("Decimals"));
    EXPECT_DOUBLE_EQ(w->WS().Font().sngSize, 9);  // print size 18
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    EXPECT_TRUE(w.label(QStringLiteral("lblAnswer"), 1)->tag().contains(QStringLiteral("ANSWERCOLOR=True")));
    EXPECT_TRUE(w.label(QStringLiteral("lblAnswer"), 40)->tag().contains(QStringLiteral("ANSWERCOLOR=True")));
    // Whole numbers from the range, every one underlined once, answers hidden.
    for (int i = 1; i <= 20; ++i) {
        const Label* number = w.label(QStringLiteral("lblFirstNum"), i);
        EXPECT_TRUE(number->visible());
        const double v = QString(number->caption()).remove(QLatin1Char(',')).toDouble();
        EXPECT_TRUE(v >= 10 && v <= 1000 && v == std::floor(v)) << number->caption().toStdString();
        EXPECT_TRUE(w.line(QStringLiteral("linLine"), i)->visible());
        EXPECT_FALSE(w.label(QStringLiteral("lblAnswer"), i)->visible());
    }
    EXPECT_FALSE(w.label(QStringLiteral("lblFirstNum"), 21)->visible());
    EXPECT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
}

// A range box that the user empties, or brings below 1, says "1" at once.
TEST(PlaceValue, RangeBoxesKeepOneAsTheyChange)
{
    PlaceValueWindow w("frmPlaceValue");
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    for (const char* text : {"", "0", "000"}) {
        low->setText(QStringLiteral("25"));
        low->setText(QString::fromLatin1(text));
        EXPECT_EQ(low->text(), QStringLiteral("1")) << text;
    }
    low->setText(QStringLiteral("250"));
    EXPECT_EQ(low->text(), QStringLiteral("250"));
}

// "4" alone with the default range: numbers from 0.001 to 0.1 with the decimals they need
// (0.042 with three), so ten thousandths are asked only of numbers whose last digit is
// not 0.
TEST(PlaceValue, FourDecimalsAloneGiveSmallNumbersWithTheDecimalsTheyNeed)
{
    SeededRandom seed(11);
    PlaceValueWindow w("frmPlaceValue");
    SetDecimals(w, {4}, 4);
    std::set<int> decimalsSeen;
    for (int page = 0; page < 20; ++page) {
        w->Generate();
        for (int i = 1; i <= 20; ++i) {
            const QString shown = w.label(QStringLiteral("lblFirstNum"), i)->caption();
            const double v = shown.toDouble();
            EXPECT_TRUE(v >= 0.001 && v <= 0.1) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith(QLatin1String("0."))) << shown.toStdString();
            decimalsSeen.insert(CountDecimalPlaces(shown));
        }
    }
    // One decimal only for High itself (1000 gives 0.1).
    for (int k : {2, 3, 4})
        EXPECT_TRUE(decimalsSeen.count(k)) << k;
    EXPECT_EQ(decimalsSeen.count(0), 0u);
}

// Numbering, answer lines and a font change lay the page out again with the same numbers
// and the same digits underlined.
TEST(PlaceValue, LayoutChangesKeepTheNumbersAndTheirUnderlines)
{
    SeededRandom seed(5);
    PlaceValueWindow w("frmPlaceValue");
    auto snapshot = [&] {
        QStringList s;
        for (int i = 1; i <= 20; ++i)
            s << w.label(QStringLiteral("lblFirstNum"), i)->caption() + QLatin1Char('/') +
                     GetTagValue(w.label(QStringLiteral("lblFirstNum"), i), QStringLiteral("Digits")) +
                     QLatin1Char('/') + w.label(QStringLiteral("lblAnswer"), i)->caption();
        return s;
    };
    const QStringList before = snapshot();
    w->optNumbering(2)->click();
    w.check(QStringLiteral("chkAnswerLine"))->click();
    EXPECT_FALSE(w.line(QStringLiteral("ALine"), 1)->visible());
    w->WS().Font().sngSize = 12;
    w->FinalLayout();
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(w.line(QStringLiteral("ALine"), 1)->visible());
    const NumberLocale english = NumberLocale::english();
    checkPage(w, kOptionSets[0], english);
}

class PlaceValueSweep : public ::testing::TestWithParam<SweepCase> {};

// Seeded pages at the largest count for each option set, paper and locale: together more
// than a thousand pages per option set, every answer and underline checked, and each page
// with its answers shown kept apart and inside the question area.
TEST_P(PlaceValueSweep, AnswersAndUnderlinesAgreeWithTheShownNumbers)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(1000 + 10 * setIndex + paper + (comma ? 500 : 0));
    PlaceValueWindow w("frmPlaceValue", paper);
    SetDecimals(w, set.decimals, 4);
    SetCountAndRange(w, 40, set.low, set.high);
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 40);
        checkPage(w, set, loc);
        w->Answers();
        ASSERT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, PlaceValueSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

}  // namespace test_placevalue
