// Advanced Operations and its money variant: answer texts, every answer of many seeded
// generations checked against exact arithmetic done here, option rules, in-place editing,
// the answer bank, long division and opened files.
#include <gtest/gtest.h>

#include <set>

#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "lib/runtime/NumberLocale.h"
#include "support/sweep.h"
#include "test_basicops_fixture.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"

namespace test_advancedops {

using namespace tv;
using namespace tv::test;

namespace {
using AdvWindow = ArithWindow<frmAdvancedOps>;
using MoneyWindow = ArithWindow<frmAdvancedOpsCurrency>;
// The same string opens a window through the fixture and finds the catalogue entry when a saved
// sheet is loaded, so both must keep using this one constant.
constexpr const char* kClass = "frmAdvancedOps";
constexpr const char* kMoney = "frmAdvancedOpsCurrency";
using i128 = __int128;

// ---- Exact decimal numbers, independent of the program's readers and formatters --------

struct Exact {
    // The caption 1.50 is held as units 150 and scale 2. Trailing zeros are kept, because the
    // number of decimals written is itself something the tests check.
    i128 units = 0;  // value x 10^scale
    int scale = 0;
};

// A k of zero or less gives 1. The largest power that fits the signed 128-bit result is 10 to the
// 38th.
i128 pow10(int k)
{
    i128 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// A caption written in the United States settings: "-1,234.50", "$1.50", "($1.50)".
Exact parse(const QString& caption)
{
    // The sign is looked for anywhere in the caption, because a minus may stand before the
    // currency sign, as in -$0.50.
    const bool negative = caption.contains('-') || caption.contains('(');
    QString text;
    for (QChar c : caption)
        if ((c >= u'0' && c <= u'9') || c == u'.')
            text += c;
    // Only digits and points survive the filter, so "1,234.50" becomes units 123450 with scale 2.
    // A caption without digits reads as 0. A German "2,50 €" would read as 250, which is why the
    // German tests compare whole strings instead.
    Exact e;
    const qsizetype dot = text.indexOf('.');
    const QString digits = dot < 0 ? text : text.left(dot) + text.mid(dot + 1);
    e.scale = dot < 0 ? 0 : static_cast<int>(text.size() - dot - 1);
    for (QChar c : digits)
        e.units = e.units * 10 + (c.unicode() - '0');
    if (negative)
        e.units = -e.units;
    return e;
}

// Widening 1.5 from scale 1 to 3 turns units 15 into 1500. A smaller target leaves the value at
// its old scale, so a caller must first take the larger of the two scales, as expectedAnswer does.
Exact rescale(Exact e, int scale)
{
    if (scale >= e.scale)
        return {e.units * pow10(scale - e.scale), scale};
    return e;  // callers only widen
}

// Decimals of the value once trailing zeros are dropped.
int plainDecimals(Exact e)
{
    // The scale check ends the loop at whole numbers, so 100 stays 100 while 1.50 becomes 1.5. A
    // zero loses all of its decimals.
    while (e.scale > 0 && e.units % 10 == 0) {
        e.units /= 10;
        --e.scale;
    }
    return e.scale;
}

// n / d to `places` decimals: half to even, or half up (to the larger neighbour).
i128 divideRounded(i128 n, i128 d, bool halfEven)
{
    // The sign moves to the numerator, so the remainder can later be compared with a positive
    // divisor.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // C++ division truncates toward zero, so -9 / 4 gives -2 with remainder -1. The step below
    // turns that into -3 with remainder 3, which keeps r between 0 and d - 1 for both signs.
    i128 q = n / d;
    i128 r = n % d;
    if (r < 0) {  // floor
        q -= 1;
        r += d;
    }
    // Above the half the floor goes up by one. On an exact tie, half up always does so, while half
    // to even does so only from an odd q. 1 / 16 at three places is 62.5 thousandths and stays 62;
    // -2.25 at one place has floor -23 and becomes -22, which is -2.2.
    if (2 * r > d || (2 * r == d && (!halfEven || q % 2 != 0)))
        ++q;
    return q;
}

// Ungrouped text with exactly `scale` decimals.
std::string text(i128 units, int scale)
{
    const bool negative = units < 0;
    i128 m = negative ? -units : units;
    std::string digits;
    // The body runs once even for zero, so that 0 still yields one digit.
    do {
        digits.insert(digits.begin(), char('0' + int(m % 10)));
        m /= 10;
    } while (m > 0);
    // Padding goes on until there is one digit more than the decimals, so the point has a digit
    // before it: 5 with scale 2 becomes 005 and then 0.05.
    while (static_cast<int>(digits.size()) <= scale)
        digits.insert(digits.begin(), '0');
    if (scale > 0)
        digits.insert(digits.end() - scale, '.');
    return (negative && units != 0 ? "-" : "") + digits;
}
// The division loses nothing, because plainDecimals counts only zeros as removable: 150 at scale 2
// becomes 15 at scale 1, written 1.5.
std::string plainText(Exact e)
{
    const int d = plainDecimals(e);
    return text(e.units / pow10(e.scale - d), d);
}
// The program groups thousands and text() does not, so the commas must go before the two are
// compared. Sign, point and trailing zeros stay and have to match.
std::string ungrouped(const QString& caption) { return QString(caption).remove(',').toStdString(); }

// The expected answer of one plain question, worked out here.
std::string expectedAnswer(const QString& op, const QString& first, const QString& second, bool vertical, int k)
{
    const Exact a = parse(first), b = parse(second);
    if (op == "Division") {
        // A zero dividend has the plain answer 0. The check also keeps a zero divisor out of
        // divideRounded, though the sweep asserts a divisor other than 0 before it calls this.
        if (a.units == 0 || b.units == 0)
            return "0";
        // An unrounded quotient shows as many places as both operands have together once trailing
        // zeros are dropped, and at least three. 1.23456 / 7 gets five places and reads 0.17637;
        // 100 / 7 gets three and reads 14.286.
        const int places = std::max(plainDecimals(a) + plainDecimals(b), 3);
        // a / b = a.units 10^b.scale / (b.units 10^a.scale)
        const i128 n = a.units * pow10(b.scale);
        // Crossing the two scales keeps the fraction in whole numbers. For 5.25 / 0.3 it is 525 x
        // 10 over 3 x 100, or 5250 / 300, which is 17.5.
        const i128 d = b.units * pow10(a.scale);
        // A chosen rounding counts only when it is coarser than the places shown, and it starts
        // from the exact fraction, not from a quotient already rounded. This path rounds half up,
        // while the default below it rounds half to even.
        if (k > 0 && k < places)
            return plainText({divideRounded(n * pow10(k), d, false), k});
        return plainText({divideRounded(n * pow10(places), d, true), places});
    }
    // The decimals of factors add up, while a sum or difference needs only the longer of the two.
    // At these scales the result is exact before any rounding.
    const int scale = op == "Multiplication" ? a.scale + b.scale : std::max(a.scale, b.scale);
    Exact s;
    s.scale = scale;
    if (op == "Multiplication")
        s.units = a.units * b.units;
    else
        s.units = rescale(a, scale).units + (op == "Addition" ? 1 : -1) * rescale(b, scale).units;
    // A value that already fits in k decimals is left alone. 1.25 + 2.5 is units 375 at scale 2;
    // with k 1 that is 3750 / 100, a tie at 37.5, which goes up to 38 and reads 3.8.
    if (k > 0 && k < plainDecimals(s))
        s = {divideRounded(s.units * pow10(k), pow10(s.scale), false), k};
    // Sums and differences in a column keep the decimals of their operands, so 3.8 under 1.25 and
    // 2.50 is written 3.80. When both operands have the same number of decimals the last division
    // is by 1; only the widening has an effect.
    if (vertical && op != "Multiplication") {
        const int d = op == "Addition" ? a.scale : b.scale;
        return text(rescale(s, std::max(d, s.scale)).units / pow10(std::max(d, s.scale) - d), d);
    }
    return plainText(s);
}

// Amounts in cents from a United States currency caption or a whole number.
i128 cents(const QString& caption)
{
    // "$1.50" gives 150. A whole multiplier such as 12 gives 1200, so callers must divide it by
    // 100 to get the number back. The caption may have at most two decimals, since rescale does
    // not narrow.
    const Exact e = parse(caption);
    return rescale(e, 2).units;
}

void setRange(AdvWindow& w, const QString& name, const QString& low, const QString& high)
{
    w.setText(name, 0, low);
    w.setText(name, 1, high);
}
template <class W>
void checkOnly(W& w, const QString& group, std::initializer_list<int> boxes)
{
    // The index of a box is its number of decimal places. Groups differ in length, so a missing
    // box is skipped rather than treated as an error.
    for (int d = 0; d < 6; ++d)
        if (w.template get<CheckBox>(group, d))
            w.setCheck(group, d, std::count(boxes.begin(), boxes.end(), d) > 0);
}
void setListIndex(AdvWindow& w, const char* combo, int index)
{
    // The flag is up only while the index changes, so the choice is stored as if a file were being
    // loaded. Tests that want the effect of a user's choice call setListIndex on the combo
    // directly and read the new captions straight away.
    App().IsLoading = true;
    w.get<ComboBox>(combo, 0)->setListIndex(index);
    App().IsLoading = false;
}

}  // namespace

TEST(AdvOpsAnswerText, ExactRoundedAndFormatted)
{
    // Operands and expected texts in the table use commas for groups and points for decimals, so
    // this locale must be in force before the first row is worked out.
    ScopedNumberLocale us(NumberLocale::english());
    struct Case {
        const char* op;
        const char* a;
        const char* b;
        bool vertical;
        int round, remainders;
        const char* expected;
    };
    // In the round column 0 leaves the answer unrounded. In the remainders column 0 gives a
    // decimal quotient and 1 a whole one with its remainder. The remainder takes the sign of the
    // dividend: -100 by 7 is -14 r-2, since -14 x 7 - 2 is -100.
    const Case cases[] = {
        {"Addition", "0.45", "0.12", true, 0, 0, "0.57"},
        {"Addition", "1.25", "2.5", false, 0, 0, "3.75"},
        {"Addition", "1.25", "2.5", false, 1, 0, "3.8"},
        {"Addition", "1.25", "2.50", true, 1, 0, "3.80"},
        {"Addition", "0.1", "0.2", false, 0, 0, "0.3"},
        {"Addition", "1,234.5", "0.5", false, 0, 0, "1,235"},
        {"Addition", "-2.25", "0", false, 1, 0, "-2.2"},  // half up, to the larger neighbour
        {"Subtraction", "0.30", "0.10", true, 0, 0, "0.20"},
        {"Subtraction", "5", "9.5", false, 0, 0, "-4.5"},
        {"Multiplication", "32,767.12345", "32,767.123", false, 0, 0, "1,073,684,364.44233435"},
        {"Multiplication", "1.5", "1.5", true, 0, 0, "2.25"},
        {"Multiplication", "1.25", "1.5", false, 2, 0, "1.88"},
        {"Division", "100", "7", false, 0, 1, "14 r2"},
        {"Division", "-100", "7", false, 0, 1, "-14 r-2"},
        // A divisor edited to 0 leaves the question without an answer, in every mode.
        {"Division", "100", "0", false, 0, 1, ""},
        {"Division", "100", "0.4", false, 0, 1, ""},  // a divisor that rounds to 0
        {"Division", "100", "0", false, 0, 2, ""},
        {"Division", "0", "0", false, 0, 0, ""},
        {"Division", "0", "7", false, 0, 1, "0 r0"},
        {"Division", "7,000", "3", false, 0, 1, "2,333 r1"},
        {"Division", "100", "7", false, 0, 0, "14.286"},
        {"Division", "100", "7", false, 1, 0, "14.3"},
        {"Division", "1,000", "8", false, 0, 2, "125"},
        {"Division", "1,000", "3", false, 0, 0, "333.333"},
        {"Division", "5.25", "0.3", false, 0, 0, "17.5"},
        {"Division", "1.23456", "7", false, 0, 0, "0.17637"},
        {"Division", "1", "16", false, 0, 0, "0.062"},      // half to even at 3 places
        {"Division", "1.4995", "1", false, 6, 0, "1.4995"},  // finer rounding than shown
        {"Division", "2.999", "2000", false, 6, 0, "0.001"},  // rounded once, not twice
        {"Division", "0", "5", false, 0, 0, "0"},
        {"Division", "-1", "3,000", false, 0, 0, "0"},  // no minus on a zero
        {"Division", "-1", "7", false, 0, 1, "0 r-1"},
        {"Subtraction", "0.04", "0.08", false, 1, 0, "0"},
        {"Division", "5", "0", false, 0, 0, ""},
        // An operand that cannot be read gives no answer at all.
        {"Addition", "abc", "2", false, 0, 0, ""},
        {"Division", "4", "", false, 0, 1, ""},
        {"Power", "3", "2", false, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdvancedAnswerText(c.op, c.a, c.b, c.vertical, c.round, c.remainders), QString::fromUtf8(c.expected))
            << c.op << " " << c.a << " " << c.b << " k" << c.round;

    // This locale takes over while the English one is still in scope. Commas now mark decimals in
    // what is read as well as in what is written, so 1.234,5 plus 0,25 has to come out as
    // 1.234,75.
    ScopedNumberLocale de(NumberLocale::german());
    EXPECT_EQ(AdvancedAnswerText("Addition", "1.234,5", "0,25", false, 0, 0), "1.234,75");
    EXPECT_EQ(AdvancedAnswerText("Division", "100", "7", false, 0, 0), "14,286");
}

TEST(AdvOpsAnswerText, CurrencyAnswersAreExactAmounts)
{
    ScopedNumberLocale us(NumberLocale::english());
    struct Case {
        const char* op;
        const char* a;
        const char* b;
        const char* expected;
    };
    // Money quotients round to the cent with halves away from zero: 537 / 7 is 76.7 cents and
    // gives $0.77, and 5 / 2 is 2.5 cents and gives $0.03. The second operand may come with or
    // without the currency sign.
    const Case cases[] = {
        {"Multiplication", "$2.50", "12", "$30.00"}, {"Division", "$5.37", "7", "$0.77"},
        {"Division", "$0.05", "2", "$0.03"},        {"Division", "$1.00", "0", ""},
        {"Addition", "$0.10", "0.20", "$0.30"},      {"Subtraction", "$1,000.00", "$0.01", "$999.99"},
        {"Subtraction", "$1.00", "1.50", "-$0.50"},  {"Addition", "x", "1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyAnswerText(c.op, c.a, c.b), QString::fromUtf8(c.expected)) << c.op << " " << c.a << " " << c.b;
    ScopedNumberLocale de(NumberLocale::german());
    // The euro sign follows the amount here, so both reading and writing must take its position
    // from the locale: 250 cents x 12 is 3000 cents.
    EXPECT_EQ(CurrencyAnswerText("Multiplication", QString::fromUtf8("2,50 €"), "12"), QString::fromUtf8("30,00 €"));
}

namespace {
// One row sets up a whole window for the sweep. The places are indexes of decimal boxes, applied
// to the first and second operands of all four operations, and low is the lower end of every
// range.
struct AdvOpsOptionSet {
    const char* name;
    bool vertical;
    int remainders, round;
    // An initializer_list does not own its numbers. Here they last as long as the table, because
    // the table itself is initialised with them at namespace scope.
    std::initializer_list<int> firstPlaces, secondPlaces;
    bool roundHighest;
    const char* low;
};
// The three rows with a rounding all use decimal remainders, since rounding has nothing to act on
// in a whole quotient. Two rows have low ends of 0 and -50, to bring in zeros and negative
// operands.
const AdvOpsOptionSet kAdvOpsOptionSets[] = {
    {"VerticalWhole", true, WholeNumberRemainders, 0, {0}, {0}, false, "10"},
    {"VerticalExactQuotients", true, NoRemainders, 0, {0, 2}, {1, 3}, false, "0"},
    {"HorizontalDecimals", false, DecimalRemainders, 0, {0, 1, 2, 3}, {0, 1, 2, 3}, false, "-50"},
    {"VerticalDecimalsRounded2", true, DecimalRemainders, 2, {2, 3}, {1, 3}, false, "1"},
    {"HorizontalRounded6Leading", false, DecimalRemainders, 6, {1, 3}, {0, 2}, true, "10"},
    {"HorizontalRounded1", false, DecimalRemainders, 1, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}, false, "1"},
};
// The parameter is an index into the table above, so a new row is swept without any other change.
class AdvOpsGeneratorSweep : public ::testing::TestWithParam<int> {};
}  // namespace

// Over a thousand generations of every option set: each operand lies in its range with one
// of its checked decimal places, and each answer equals the exact one worked out here, in
// every remainder mode and rounding.
TEST_P(AdvOpsGeneratorSweep, EveryAnswerIsExactOverManyGenerations)
{
    ScopedNumberLocale us(NumberLocale::english());
    const AdvOpsOptionSet& set = kAdvOpsOptionSets[GetParam()];
    AdvWindow w(kClass, 4242);
    w.setCounts({6, 6, 6, 6});
    w.select("optOrientation", set.vertical ? 0 : 1);
    // Even entries take the places of the first operand and odd ones those of the second, so the
    // lists of range names and of decimal groups must stay in the same order. The last range
    // reaches 9999, the others 999.
    for (int p = 0; p < 8; ++p) {
        setRange(w, frmBasicOps::rangeNames()[p], set.low, p == 7 ? "9999" : "999");
        checkOnly(w, frmAdvancedOps::decimalGroups()[p], p % 2 == 0 ? set.firstPlaces : set.secondPlaces);
    }
    for (const char* round : {"chkRoundA", "chkRoundS", "chkRoundM", "chkRoundD"})
        w.setCheck(round, 0, set.roundHighest);
    // The mode is set after the decimal boxes, because it may override those of the division. In
    // the opposite order the boxes would be checked again behind its back.
    setListIndex(w, "cboRemainders", set.remainders);
    setListIndex(w, "cboRoundDecimals", set.round);
    // The exact quotient row asked for box 3 just above, so finding it clear shows that the mode
    // reset the division boxes even with the loading flag up.
    if (set.remainders != DecimalRemainders) {
        ASSERT_FALSE(w.get<CheckBox>("chkDBDecimals", 3)->value());
    }
    std::set<int> placesSeen;
    for (int draw = 0; draw < Sweep(1000); ++draw) {
        w.draw();
        // Six questions of each of the four operations make 24.
        ASSERT_EQ(w.n(), 24);
        for (int i = 1; i <= 24; ++i) {
            const QString op = w.operation(i);
            const QString first = w.caption("lblFirstNum", i);
            const QString second = w.caption("lblLastNum", i);
            const QString answer = w.caption("lblAnswer", i);
            const Exact a = parse(first), b = parse(second);
            // Only products are counted here. A column writes both addends with a shared number of
            // decimals, and two remainder modes hold divisions to whole numbers, so neither would
            // show which places were drawn.
            if (op == "Multiplication")
                placesSeen.insert(a.scale);
            // Both sides are widened to nine decimals, more than any box offers, so that their
            // units can be compared directly.
            if (op == "Subtraction") {
                // No negative differences (on by default).
                ASSERT_GE(rescale(a, 9).units, rescale(b, 9).units) << first.toStdString() << " - " << second.toStdString();
            }
            if (op == "Division" && set.remainders == WholeNumberRemainders) {
                // "14 r2" splits into 14 and 2. A decimal answer would give a single part and stop
                // the test here.
                const QStringList parts = answer.split(" r");
                ASSERT_EQ(parts.size(), 2) << answer.toStdString();
                const i128 q = parse(parts[0]).units, m = parse(parts[1]).units;
                const i128 dividend = a.units, divisor = b.units;
                // Scales are never negative, so a sum of 0 means that both operands are whole and
                // their units are the numbers themselves.
                ASSERT_EQ(a.scale + b.scale, 0);
                ASSERT_EQ(dividend, divisor * q + m) << first.toStdString() << " / " << second.toStdString();
                // The product check alone would accept 13 r9 for 100 / 7. The remainder must also
                // be smaller than the divisor, signs aside, which leaves 14 r2.
                ASSERT_LT(m < 0 ? -m : m, divisor < 0 ? -divisor : divisor);
                // A remainder other than 0 has the sign of the dividend, which rules out -15 r5
                // for -100 / 7.
                ASSERT_TRUE(m == 0 || (m < 0) == (dividend < 0));
                // expectedAnswer knows only decimal quotients, so these questions must not reach
                // the comparison below.
                continue;
            }
            // These questions still go on to the text comparison, where a whole quotient loses its
            // three zero decimals and reads as a plain integer.
            if (op == "Division" && set.remainders == NoRemainders) {
                ASSERT_EQ(a.scale + b.scale, 0);
                ASSERT_EQ(a.units % b.units, 0) << first.toStdString() << " / " << second.toStdString();
                ASSERT_NE(a.units, 0);
            }
            if (op == "Division") {
                ASSERT_NE(b.units, 0);
            }
            // The index in the rounding combo doubles as the number of decimals. Texts are
            // compared rather than values, so a missing trailing zero in a column or a minus on a
            // zero fails too.
            ASSERT_EQ(ungrouped(answer), expectedAnswer(op, first, second, set.vertical, set.round))
                << op.toStdString() << " " << first.toStdString() << " " << second.toStdString();
        }
    }
    // Every checked place of the 1st factors comes up, and no other.
    EXPECT_EQ(placesSeen, std::set<int>(set.firstPlaces));
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

// The upper end of the range is exclusive and follows the size of the table. The names become part
// of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryOptionSet, AdvOpsGeneratorSweep, ::testing::Range(0, int(std::size(kAdvOpsOptionSets))),
                         [](const auto& info) { return std::string(kAdvOpsOptionSets[info.param].name); });

// Operands drawn in their ranges and written with their place values.
TEST(AdvOpsGenerator, OperandsFollowRangesPlacesAndOrientation)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdvWindow w(kClass);
    // Only 2 decimals for the 1st addend, 0 for the 2nd: a column writes both with 2.
    setRange(w, "txtA1Range", "45", "45");
    // Equal ends pin the operand to one value. The drawn integer is then scaled by its decimal
    // place, so 45 at two decimals is shown as 0.45.
    setRange(w, "txtA2Range", "12", "12");
    checkOnly(w, "chkADecimals", {2});
    w.setCounts({1, 0, 0, 0});
    w->Generate();
    EXPECT_EQ(w.caption("lblFirstNum", 1), "0.45");
    EXPECT_EQ(w.caption("lblLastNum", 1), "0.12");
    EXPECT_EQ(w.caption("lblAnswer", 1), "0.57");

    // 1230 at 0.01: 12.3 across, 12.30 in a column.
    setRange(w, "txtA1Range", "1230", "1230");
    w->Generate();
    EXPECT_EQ(w.caption("lblFirstNum", 1), "12.30");
    // Across, each operand keeps its own decimals: the 12 that stood as 0.12 in the column is now
    // shown as 12.
    w.select("optOrientation", 1);
    w->Generate();
    EXPECT_EQ(w.caption("lblFirstNum", 1), "12.3");
    EXPECT_EQ(w.caption("lblLastNum", 1), "12");

    // Round to Highest Value.
    const std::pair<const char*, const char*> leading[] = {{"347", "300"}, {"351", "400"}, {"95", "100"}, {"7", "7"}};
    checkOnly(w, "chkADecimals", {0});
    w.setCheck("chkRoundA", 0, true);
    // Only the first digit survives, rounded by what follows it: 347 falls to 300 and 351 rises to
    // 400. 95 carries into a new digit and becomes 100, and a single digit such as 7 has nothing
    // to round.
    for (auto [drawn, shown] : leading) {
        setRange(w, "txtA1Range", drawn, drawn);
        w->Generate();
        EXPECT_EQ(w.caption("lblFirstNum", 1), shown) << drawn;
    }

    // A dividend range of 0 to 0 makes every dividend 2; No Remainders turns a divisor of
    // 40 and a dividend of 10 into 80 / 40.
    w.setCounts({0, 0, 0, 20});
    setRange(w, "txtD2Range", "0", "0");
    w->Generate();
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(w.caption("lblFirstNum", i), "2");
    setRange(w, "txtD1Range", "40", "40");
    setRange(w, "txtD2Range", "10", "10");
    // No Generate follows, so the choice itself has to redraw the questions before the captions
    // are read.
    w.get<ComboBox>("cboRemainders", 0)->setListIndex(NoRemainders);
    EXPECT_EQ(w.caption("lblFirstNum", 1), "80");
    EXPECT_EQ(w.caption("lblLastNum", 1), "40");
    EXPECT_EQ(w.caption("lblAnswer", 1), "2");
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

// Subtraction with only the minuend rounded to its leading place still never goes below 0.
TEST(AdvOpsGenerator, RoundingOneSideKeepsDifferencesNonNegative)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdvWindow w(kClass, 99);
    w.setCounts({0, 50, 0, 0});
    setRange(w, "txtS1Range", "100", "199");
    setRange(w, "txtS2Range", "100", "199");
    // A minuend of 149 rounds down to 100 while a subtrahend of 149 stays, which would leave -49.
    // The larger number therefore has to be settled after the rounding, not before it. Both ranges
    // are the same, so such pairs come up often.
    w.setCheck("chkRoundS", 0, true);
    for (int draw = 0; draw < Sweep(100); ++draw) {
        w.draw();
        for (int i = 1; i <= 50; ++i)
            ASSERT_GE(captionValue(w.caption("lblFirstNum", i)), captionValue(w.caption("lblLastNum", i)));
    }
}

TEST(AdvOpsWindow, NewSheetAndCountRules)
{
    AdvWindow w(kClass);
    // Twenty questions fill four columns of five rows, which the next two checks spell out.
    ASSERT_EQ(w.n(), 20);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 5);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.operation(i), "Addition");
        EXPECT_FALSE(w.shown("lblAnswer", i));
        EXPECT_TRUE(w.shown("ALine", i));
        EXPECT_TRUE(w.shown("linLine", i));
        for (const char* name : {"lblFirstNum", "lblLastNum"}) {
            const long long v = captionValue(w.caption(name, i));
            EXPECT_TRUE(v >= 10 && v <= 100 && !w.caption(name, i).contains('.')) << name << " " << v;
        }
    }
    // Colour and group are kept as values in the label's tag. The money sheet has no group on its
    // bank labels, as its own test checks, so the two windows differ here on purpose.
    EXPECT_EQ(GetTagValue(w.label("lblAnswer", 1), "AnswerColor"), "True");
    EXPECT_EQ(GetTagValue(w.label("lblAnswerBank", 1), "Group"), "HdrFtr");
    EXPECT_EQ(w.get<TabControl>("SSTab1")->tabCaption(1), " " + App().MinusSign + "  ");

    // Over the limit: the message, and the page and its count stay as they were.
    const QString before = w.caption("lblFirstNum", 1);
    // 30 + 30 is over the limit of 50 even though each box is within it. The check on the total
    // must come before anything is drawn, so that a refusal leaves the old sheet whole.
    w.setCounts({30, 30, 0, 0});
    w->Generate();
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages[0], "Total number of questions cannot exceed 50. Please adjust the question configuration and try again.");
    EXPECT_EQ(w.n(), 20);
    EXPECT_EQ(w.caption("lblFirstNum", 1), before);
    // The boxes now ask for 60, but the page still holds 20. Showing answers must follow the count
    // of the page, so label 21 stays hidden.
    w->Answers();
    EXPECT_FALSE(w.shown("lblAnswer", 21));

    auto* count = w.get<TextBox>("txtNumQuestions", 1);
    // A single box is corrected as soon as its text changes, without waiting for Generate: 75
    // falls to 50, and an empty box becomes 0.
    count->setText("75");
    EXPECT_EQ(count->text(), "50");
    count->setText("");
    EXPECT_EQ(count->text(), "0");
    // Asking for no questions is allowed. It empties the page and hides what was there instead of
    // giving a message.
    w.setCounts({0, 0, 0, 0});
    w->Generate();
    EXPECT_EQ(w.n(), 0);
    EXPECT_FALSE(w.shown("lblFirstNum", 1));

    // Per row: 25 or more vertical questions go five across; across two.
    w.setCounts({25, 0, 0, 0});
    w->Generate();
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 5);
    // The click lays the page out again by itself, so the count per row changes without another
    // Generate.
    w.get<OptionButton>("optOrientation", 1)->setValue(true);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(AdvOpsWindow, RangeBoxesKeepReadableValues)
{
    AdvWindow w(kClass);
    auto* low = w.get<TextBox>("txtS1Range", 0);
    low->setText("");
    // typeText sends the characters one by one through the filter of the box, which keeps the
    // leading minus and drops the second minus and the letter.
    low->typeText("-4-x2");
    EXPECT_EQ(low->text(), "-42");
    w.setText("txtA1Range", 0, "");
    w.setText("txtA1Range", 1, "12abc");
    w.setText("txtM1Range", 0, "-");
    w.setText("txtD1Range", 1, "99999");
    w.setText("txtD2Range", 1, "1e");
    // Once Generate has run, boxes that cannot be read hold a usable number, and it depends on the
    // box: 1 for the two low ends, 100 and 1000 for the high ends. A number that is only too large
    // is cut to 32767 instead.
    w->Generate();
    EXPECT_EQ(w.get<TextBox>("txtA1Range", 0)->text(), "1");
    EXPECT_EQ(w.get<TextBox>("txtA1Range", 1)->text(), "100");
    EXPECT_EQ(w.get<TextBox>("txtM1Range", 0)->text(), "1");
    EXPECT_EQ(w.get<TextBox>("txtD1Range", 1)->text(), "32767");
    EXPECT_EQ(w.get<TextBox>("txtD2Range", 1)->text(), "1000");
    EXPECT_EQ(w.n(), 20);
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(AdvOpsWindow, DecimalGroupsAndRemainderModes)
{
    AdvWindow w(kClass);
    // The last checked box of a group stays checked, and the click regenerates.
    const QString before = w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2);
    // The box springs back to checked, because a group without any decimal place would leave
    // nothing to draw from.
    w.get<CheckBox>("chkADecimals", 0)->setValue(vbUnchecked);
    EXPECT_EQ(w.get<CheckBox>("chkADecimals", 0)->value(), vbChecked);
    // Two captions are joined because a single number between 10 and 100 could easily be drawn
    // twice in a row.
    EXPECT_NE(w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2), before);

    w.get<CheckBox>("chkDDecimals", 2)->setValue(vbChecked);
    w.get<CheckBox>("chkDBDecimals", 5)->setValue(vbChecked);
    // The two boxes checked above must both be cleared: a whole remainder needs whole operands, so
    // each division group is left with box 0 alone and locked.
    w.get<ComboBox>("cboRemainders", 0)->setListIndex(WholeNumberRemainders);
    // Groups 6 and 7 belong to the division and have different numbers of boxes, so the inner loop
    // asks for the length of each.
    for (int p : {6, 7}) {
        const QString group = frmAdvancedOps::decimalGroups()[p];
        for (int d = 0; d < frmAdvancedOps::decimalBoxes(p); ++d) {
            EXPECT_EQ(w.get<CheckBox>(group, d)->value(), d == 0 ? vbChecked : vbUnchecked) << p << d;
            EXPECT_FALSE(w.get<CheckBox>(group, d)->enabled());
        }
    }
    // Going back unlocks the boxes but does not bring back the earlier choice: box 2 was checked
    // before and stays clear.
    w.get<ComboBox>("cboRemainders", 0)->setListIndex(DecimalRemainders);
    for (int d = 0; d < 4; ++d) {
        EXPECT_TRUE(w.get<CheckBox>("chkDDecimals", d)->enabled());
        EXPECT_EQ(w.get<CheckBox>("chkDDecimals", d)->value(), d == 0 ? vbChecked : vbUnchecked);
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

TEST(AdvOpsWindow, RoundingAnswerLinesAndEditing)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdvWindow w(kClass);
    w.setCounts({0, 0, 0, 6});
    // The D1 range is the divisor and D2 the dividend, although the dividend is shown first. The
    // question is 100 / 7.
    setRange(w, "txtD1Range", "7", "7");
    setRange(w, "txtD2Range", "100", "100");
    w->Generate();
    EXPECT_EQ(w.caption("lblAnswer", 1), "14.286");
    // A new rounding rewrites the answers and keeps the questions.
    w.get<ComboBox>("cboRoundDecimals", 0)->setListIndex(1);
    // The new text comes from the exact quotient 14.2857..., and the dividend checked next shows
    // that no new questions were drawn.
    EXPECT_EQ(w.caption("lblAnswer", 1), "14.3");
    EXPECT_EQ(w.caption("lblFirstNum", 1), "100");

    // Answer lines for everything but vertical divisions.
    w.setCounts({3, 0, 0, 3});
    w->Generate();
    w.get<CheckBox>("chkAnswerLine", 0)->setValue(vbUnchecked);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(w.shown("ALine", i));
    // The lines come back question by question: a vertical division has none of its own, so
    // checking the box must not show them for all six.
    w.get<CheckBox>("chkAnswerLine", 0)->setValue(vbChecked);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(w.shown("ALine", i), w.operation(i) != "Division") << i;

    // An edited operand rewrites its answer; a word changes nothing.
    int division = 1;
    // The order of the operations on the page is not assumed. The search ends because three
    // divisions were asked for.
    while (w.operation(division) != "Division")
        ++division;
    Label* divisor = w.label("lblLastNum", division);
    // A click on an operand opens the editor for that label, and the button applies the text and
    // closes it. Every edit below goes through the same two steps.
    w->PageLabelClicked(divisor);
    ASSERT_TRUE(w->picChange()->visible());
    EXPECT_EQ(w->txtChange()->maxLength(), 6);
    w->txtChange()->setText("8");
    w->cmdChange()->click();
    EXPECT_EQ(divisor->caption(), "8");
    // 100 / 8 is exactly 12.5, so the rounding to one decimal that is still in force changes
    // nothing.
    EXPECT_EQ(w.caption("lblAnswer", division), "12.5");
    w->PageLabelClicked(divisor);
    // A word cannot be read as a number, so the old operand and its answer both stay, and the
    // editor closes all the same.
    w->txtChange()->setText("eight");
    w->cmdChange()->click();
    EXPECT_EQ(divisor->caption(), "8");
    EXPECT_EQ(w.caption("lblAnswer", division), "12.5");
    EXPECT_FALSE(w->picChange()->visible());
    // A divisor edited to 0 leaves the question without an answer.
    w->PageLabelClicked(divisor);
    w->txtChange()->setText("0");
    w->cmdChange()->click();
    EXPECT_EQ(w.caption("lblAnswer", division), "");

    // Answers show the answers only; clearing them leaves the editor alone.
    w->Answers();
    EXPECT_TRUE(w.shown("lblAnswer", 1));
    // The editor is opened again before the answers are cleared, so that the last check can tell
    // whether clearing closes it.
    w->PageLabelClicked(divisor);
    w->ClearAnswers();
    EXPECT_FALSE(w.shown("lblAnswer", 1));
    EXPECT_TRUE(w->picChange()->visible());
}

TEST(AdvOpsLayout, AnswerBankAndLongDivisionInBothStyles)
{
    for (int style = 0; style < 2; ++style) {
        AdvWindow w(kClass);
        // The style is set before the bank box is checked, since that click lays out the page
        // whose division lines are examined below.
        App().OptionSettings.VertDivisionStyle = style;
        w.setCounts({5, 5, 5, 10});
        w.get<CheckBox>("chkAnswerBank", 0)->setValue(vbChecked);
        const auto& page = w->WS().Page();
        const Line* rule = w.get<Line>("linAnswerBank", 1);
        ASSERT_TRUE(rule->visible());
        // The question area ends a point of paper above the rule.
        EXPECT_NEAR(page.sngWrkSpcHeight, rule->y1() - TextRoomFromRule(*rule) - page.sngWrkSpcTop, 1e-3);
        // A multiset keeps repeated answers, which two questions may well share, and ignores the
        // order, so the bank may list its entries in any sequence.
        std::multiset<QString> bank, answers;
        for (int i = 1; i <= w.n(); ++i) {
            answers.insert(w.caption("lblAnswer", i));
            const QString entry = w.caption("lblAnswerBank", i);
            // What follows the equals sign is the answer. In an entry without one, indexOf gives
            // -1 and the whole text is taken.
            bank.insert(entry.mid(entry.indexOf('=') + 1).trimmed());
            EXPECT_TRUE(w.shown("lblAnswerBank", i));
            // Every question stands above the bank's rule.
            EXPECT_LT(w.label("lblAnswer", i)->top() + w.label("lblAnswer", i)->height(), rule->y1()) << i;
            if (w.operation(i) != "Division")
                continue;
            // A long division has its own drawing in place of the operation sign and the answer
            // line. Style 1 adds a separate division line, while style 0 marks the ordinary line
            // as a curve through its tag.
            EXPECT_FALSE(w.shown("lblOperand", i));
            EXPECT_FALSE(w.shown("ALine", i));
            EXPECT_EQ(w.shown("linDivision", i), style == 1);
            EXPECT_EQ(GetTagValue(w.get<Line>("linLine", i), "DivisionCurve"), style == 0 ? "True" : "");
        }
        EXPECT_EQ(bank, answers);
        // Unchecking must hide the rule as well as the entries.
        w.get<CheckBox>("chkAnswerBank", 0)->setValue(vbUnchecked);
        EXPECT_FALSE(rule->visible());
        EXPECT_FALSE(w.shown("lblAnswerBank", 1));
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

TEST(AdvOpsWindow, OpenedCountIsClampedToTheElements)
{
    // The last arguments, 32000 and 51, are the question counts the sheets open with: one far
    // above the limit of 50 and one just past it.
    AdvWindow plain(kClass, 1, 32000);
    MoneyWindow money(kMoney, 1, 51);
    // The two windows have different types, so they are handled through their common base. Showing
    // and clearing answers walk over the questions, and a count left above 50 would make them ask
    // for labels that do not exist.
    for (WorksheetForm* w : {static_cast<WorksheetForm*>(plain.form.get()), static_cast<WorksheetForm*>(money.form.get())}) {
        EXPECT_EQ(w->WS().Page().intQuestions, 50);
        w->Answers();
        w->ClearAnswers();
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

// ---- Money ------------------------------------------------------------------------------------

TEST(AdvOpsCurrency, NewSheetAndOptions)
{
    ScopedNumberLocale us(NumberLocale::english());
    MoneyWindow w(kMoney);
    ASSERT_EQ(w.n(), 20);
    // The money window has no such controls, so code shared with the plain window must cope with
    // their absence.
    for (const char* absent : {"chkADecimals", "chkNoNegatives", "cboRemainders", "cboRoundDecimals"})
        EXPECT_FALSE(w->host().find(absent, 0)) << absent;
    EXPECT_EQ(GetTagValue(w.label("lblAnswerBank", 1), "Group"), "");
    for (int i = 1; i <= 20; ++i) {
        // In a column only the top amount has the currency sign. The lower one is bare, with its
        // point third from the end, which means exactly two decimals.
        const QString top = w.caption("lblFirstNum", i), bottom = w.caption("lblLastNum", i);
        EXPECT_TRUE(top.startsWith('$')) << top.toStdString();
        EXPECT_TRUE(!bottom.contains('$') && bottom.indexOf('.') == bottom.size() - 3) << bottom.toStdString();
        // The ranges count cents, so the default of 10 to 100 means $0.10 to $1.00.
        EXPECT_TRUE(cents(top) >= 10 && cents(top) <= 100);
        EXPECT_TRUE(w.caption("lblAnswer", i).startsWith('$'));
    }
    // Across, both amounts have the sign, and the captions change with the click alone.
    w.get<OptionButton>("optOrientation", 1)->setValue(true);
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(w.caption("lblLastNum", i).startsWith('$'));

    // Ranges of 0 to 0 give dividends of 2 cents and divisors of 2; leading-place rounding
    // of 347 cents gives $3.00; a divisor edited to 0 gives $0.00.
    w.setCounts({0, 0, 0, 5});
    w.setText("txtD1Range", 0, "0");
    w.setText("txtD1Range", 1, "0");
    w.setText("txtD2Range", 0, "0");
    w.setText("txtD2Range", 1, "0");
    w->Generate();
    EXPECT_EQ(w.caption("lblFirstNum", 1), "$0.02");
    EXPECT_EQ(w.caption("lblLastNum", 1), "2");
    EXPECT_EQ(w.caption("lblAnswer", 1), "$0.01");
    w.setText("txtD2Range", 0, "347");
    w.setText("txtD2Range", 1, "347");
    // Box 1 rounds the dividend, the number shown first, just as D2 is its range. The rounding
    // works on the cents, so 347 becomes 300.
    w.get<CheckBox>("chkRoundD", 1)->setValue(vbChecked);
    EXPECT_EQ(w.caption("lblFirstNum", 1), "$3.00");
    w->PageLabelClicked(w.label("lblLastNum", 1));
    w->txtChange()->setText("0");
    w->cmdChange()->click();
    // A divisor edited to 0 leaves the question without an answer, never "$0.00".
    EXPECT_EQ(w.caption("lblAnswer", 1), "");
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
}

// Over a thousand generations in both orientations: every money answer equals the exact
// amount in cents worked out here (quotients rounded half away from zero to the cent),
// differences are never negative and amounts stay in their ranges.
TEST(AdvOpsCurrency, EveryAnswerIsExactOverManyGenerations)
{
    ScopedNumberLocale us(NumberLocale::english());
    for (int orientation = 0; orientation < 2; ++orientation) {
        MoneyWindow w(kMoney, 2024);
        w.setCounts({6, 6, 6, 6});
        w.select("optOrientation", orientation);
        // The pairs follow the order of rangeNames. Some low ends are negative or 0, and the first
        // high end lies beyond what a box accepts.
        const char* ranges[][2] = {{"-500", "99999"}, {"0", "30000"}, {"1", "5000"}, {"-3", "40"},
                                   {"1", "30000"},    {"1", "999"},   {"1", "100"},  {"0", "32767"}};
        for (int p = 0; p < 8; ++p) {
            w.setText(frmBasicOps::rangeNames()[p], 0, ranges[p][0]);
            w.setText(frmBasicOps::rangeNames()[p], 1, ranges[p][1]);
        }
        for (int draw = 0; draw < Sweep(1000); ++draw) {
            w.draw();
            ASSERT_EQ(w.n(), 24);
            for (int i = 1; i <= 24; ++i) {
                const QString op = w.operation(i);
                const QString top = w.caption("lblFirstNum", i), bottom = w.caption("lblLastNum", i);
                const i128 a = cents(top);
                const i128 b = cents(bottom);  // the whole multiplier or divisor x 100
                i128 expected = 0;
                if (op == "Addition") {
                    expected = a + b;
                    // The box was given 99999 but holds at most 32767, so that is the highest
                    // amount to expect.
                    ASSERT_TRUE(a >= -500 && a <= 32767);
                } else if (op == "Subtraction") {
                    expected = a - b;
                    ASSERT_GE(expected, 0) << top.toStdString() << " - " << bottom.toStdString();
                } else if (op == "Multiplication") {
                    // The multiplier came through cents and is 100 times too large, so it is
                    // brought back to the whole number first.
                    expected = a * (b / 100);
                } else {
                    ASSERT_NE(b, 0);
                    const i128 d = b / 100;
                    const i128 m = a < 0 ? -a : a;
                    // Adding half the divisor before dividing rounds halves up, and putting the
                    // sign back afterwards makes that away from zero. For 5 cents by 2 it is (10 +
                    // 2) / 4, which is 3. The formula needs a positive d, which the divisor range
                    // of 1 to 100 gives.
                    expected = (2 * m + d) / (2 * d) * (a < 0 ? -1 : 1);
                }
                const QString answer = w.caption("lblAnswer", i);
                ASSERT_EQ(answer.indexOf('.'), answer.size() - 3) << answer.toStdString();
                ASSERT_TRUE(answer.contains('$'));
                // Both amounts are turned into text so that a failure prints them as readable
                // decimals.
                ASSERT_EQ(text(cents(answer), 2), text(expected, 2))
                    << op.toStdString() << " " << top.toStdString() << " " << bottom.toStdString();
            }
        }
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

TEST(AdvOpsCurrency, LocaleCurrencyForm)
{
    // Captions are compared as whole strings here, because parse understands only the point as a
    // decimal mark.
    ScopedNumberLocale de(NumberLocale::german());
    MoneyWindow w(kMoney);
    w.setCounts({0, 0, 6, 0});
    w.setText("txtM1Range", 0, "250");
    w.setText("txtM1Range", 1, "250");
    w.setText("txtM2Range", 0, "12");
    w.setText("txtM2Range", 1, "12");
    w->Generate();
    EXPECT_EQ(w.caption("lblFirstNum", 1), QString::fromUtf8("2,50 €"));
    EXPECT_EQ(w.caption("lblLastNum", 1), "12");
    EXPECT_EQ(w.caption("lblAnswer", 1), QString::fromUtf8("30,00 €"));
}

// A saved sheet opened through the window's open path: the same questions, the remainder
// mode with its locked division boxes, the rounding, and answers worked out again.
TEST(AdvOpsFile, OpenedSheetKeepsItsQuestionsModesAndAnswers)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdvWindow w(kClass);
    w.setCounts({3, 3, 3, 6});
    w.select("optOrientation", 1);
    w.setCheck("chkMDecimals", 2, true);
    // The rounding is stored quietly, and the direct choice of the remainder mode on the next line
    // then draws the sheet. All other options must be set by that point; the 15 questions, 3 + 3 +
    // 3 + 6, show that the counts were taken up.
    setListIndex(w, "cboRoundDecimals", 1);
    w.get<ComboBox>("cboRemainders", 0)->setListIndex(WholeNumberRemainders);
    ASSERT_EQ(w.n(), 15);
    // The record is written out and read back, so the test covers the file format as well as the
    // mapping from window to record.
    const WorksheetFileReadResult read =
        readWorksheetFileRecord(writeWorksheetFileRecord(BuildWorksheetRecord(w->host(), w->WS())));
    ASSERT_TRUE(read.ok());

    // A second window takes the record, so nothing it shows can be left over from the one that
    // drew the questions.
    Exposed<frmAdvancedOps> opened(*Catalogue::findByClass(kClass));
    LoadWindowFromRecord(opened, read.record);
    ASSERT_EQ(opened.WS().Page().intQuestions, 15);
    EXPECT_EQ(opened.Remainders(), WholeNumberRemainders);
    EXPECT_EQ(opened.RoundDecimals(), 1);
    // The lock is not just a stored box value: opening has to apply the remainder mode again to
    // disable the box.
    EXPECT_FALSE(opened.host().get<CheckBox>("chkDBDecimals", 2)->enabled());
    for (int i = 1; i <= 15; ++i) {
        for (const char* name : {"lblFirstNum", "lblLastNum", "lblAnswer", "lblOperand"})
            EXPECT_EQ(opened.host().get<Label>(name, i)->caption(), w.caption(name, i)) << name << i;
        EXPECT_FALSE(opened.host().get<Label>("lblAnswer", i)->visible());
    }
    // The loop above compared the captions as they were loaded, so this call must come after it.
    // The new answers match only if the operands, the remainder mode and the rounding all came
    // through the file.
    opened.ComputeAnswers();
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(opened.host().get<Label>("lblAnswer", i)->caption(), w.caption("lblAnswer", i)) << i;
    EXPECT_TRUE(opened.failedSteps().isEmpty()) << opened.failedSteps().join(",").toStdString();
}

}  // namespace test_advancedops
